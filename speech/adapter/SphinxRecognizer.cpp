#include "speech/adapter/SphinxRecognizer.h"

#ifdef SPACECOMBAT_HAVE_POCKETSPHINX

#include <err.h>
#include <pocketsphinx.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace sc {

namespace {

// Where Debian's pocketsphinx packages put their models: one folder per language.
constexpr const char* modelRoot = "/usr/share/pocketsphinx/model";

struct Model {
    std::string name;        // the language folder, e.g. "en-us"
    std::string acoustic;    // folder holding mdef and feat.params
    std::string dictionary;  // *.dict
    std::string language;    // *.lm.bin, the dictation model
};

std::vector<Model> installedModels() {
    namespace fs = std::filesystem;
    std::vector<Model> models;
    std::error_code ec;
    for (const auto& lang : fs::directory_iterator(modelRoot, ec)) {
        if (!lang.is_directory(ec)) continue;
        Model m;
        m.name = lang.path().filename().string();
        for (const auto& item : fs::directory_iterator(lang.path(), ec)) {
            const std::string file = item.path().filename().string();
            if (item.is_directory(ec) && fs::exists(item.path() / "mdef", ec) && fs::exists(item.path() / "feat.params", ec))
                m.acoustic = item.path().string();
            else if (file.size() > 5 && file.ends_with(".dict"))
                m.dictionary = item.path().string();
            else if (file.ends_with(".lm.bin") && file.find("phone") == std::string::npos)
                m.language = item.path().string();
        }
        if (!m.acoustic.empty()) models.push_back(m);
    }
    std::sort(models.begin(), models.end(), [](const Model& a, const Model& b) { return a.name < b.name; });
    return models;
}

bool isJsgf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char head[5] = {};
    return in.read(head, sizeof head) && std::string(head, sizeof head) == "#JSGF";
}

// Recognition is prepared and never started, so the microphone is never opened and the big
// dictation model is only checked, not read: reading it takes more than half a second and some
// 60 MB, which would hold up quitting for nothing.
class SphinxRecognizer : public RecognitionEngine {
public:
    ~SphinxRecognizer() override { release(); }

    bool createSharedContext() override {
        err_set_logfp(nullptr);  // the library logs every step otherwise
        models_ = installedModels();
        return true;
    }

    std::vector<std::string> recognizers() override {
        std::vector<std::string> names;
        for (const Model& m : models_) names.push_back("Pocketsphinx " + m.name);
        return names;
    }

    bool useRecognizer(int index) override {
        release();
        if (index < 0 || index >= static_cast<int>(models_.size())) return false;
        model_ = models_[static_cast<std::size_t>(index)];
        // The acoustic model with an empty dictionary: words come with the grammar or dictation.
        config_ = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", model_.acoustic.c_str(), "-dict", "/dev/null", nullptr);
        if (!config_) return false;
        decoder_ = ps_init(config_);
        return decoder_ != nullptr;
    }

    std::uint32_t eventInterests() override { return 0; }

    bool loadDictationInactive() override {
        return decoder_ && !model_.language.empty() && !model_.dictionary.empty() &&
               ::access(model_.language.c_str(), R_OK) == 0 && ::access(model_.dictionary.c_str(), R_OK) == 0;
    }

    bool loadCommandGrammarInactive(const std::string& file) override {
        // Only JSGF grammars whose words the decoder knows load; adding a search does not start it.
        // Anything else is turned away before the parser, which leaks on what it cannot read.
        return decoder_ && isJsgf(file) && ps_set_jsgf_file(decoder_, "command", file.c_str()) == 0;
    }

    void release() override {
        if (decoder_) ps_free(decoder_);
        decoder_ = nullptr;
        if (config_) cmd_ln_free_r(config_);
        config_ = nullptr;
    }

private:
    std::vector<Model> models_;
    Model model_;
    cmd_ln_t* config_ = nullptr;
    ps_decoder_t* decoder_ = nullptr;
};

}  // namespace

std::unique_ptr<RecognitionEngine> makeSphinxRecognizer() { return std::make_unique<SphinxRecognizer>(); }

}  // namespace sc

#else

namespace sc {
std::unique_ptr<RecognitionEngine> makeSphinxRecognizer() { return nullptr; }
}  // namespace sc

#endif
