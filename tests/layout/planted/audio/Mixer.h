#pragma once
// A mixer.
