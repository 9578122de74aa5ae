#pragma once
// The names of the game window's menu items.
namespace sc {

// Every item of the game window's menu bar.
enum class MenuId { ex, NGame, UMouse, UJoy, Mus, NoAs, FakeA, NoTie, FakeTie, SR, ANS, ANF, ANSH, ANND, PP, TTS, SetV, Hlp };

}  // namespace sc
