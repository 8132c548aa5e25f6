/*
 * Turns a language file name into a filled text table. LoadLocalizedText checks the name and
 * starts LoadText, which waits for the read and hands the text to Apply; Apply swaps in the texts,
 * plural rule and font and then raises the language switch. A failed read or parse goes to
 * FallBack, which starts another load for English or stops if English itself failed. generation_
 * lets a load that has been overtaken see this and quit.
 */
#include "game/localization/localization_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/printable.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/file_request.hpp"
#include "engine/serial/reflect.hpp"
#include "game/core/game_manager.hpp"
#include "game/localization/language_file.hpp"

namespace vh {
namespace {

// A file that names no rule is normal and takes OneOther silently; an unknown name gets the same
// rule but leaves a log line.
PluralRule PluralRuleOf(const std::string& fileName, const std::string& name) {
    if (name.empty()) return PluralRule::OneOther;
    if (std::optional<PluralRule> rule = PluralRuleNamed(name)) return *rule;
    Log::Info(fileName + ": plural rule \"" + Printable(name) + "\" is not one the game knows; " +
              "\"oneOther\" is used");
    return PluralRule::OneOther;
}

}  // namespace

bool LocalizationManager::IsShipped(const std::string& language) const {
    if (languages.empty()) return language == kFallbackLanguage;
    for (const LanguageInfo& l : languages)
        if (l.name == language) return true;
    return false;
}

std::string LocalizationManager::ShippedOrEnglish(const std::string& language) const {
    if (IsShipped(language)) return language;
    Log::Info("Language \"" + Printable(language) + "\" is not one the game ships; " +
              kFallbackLanguage + " is used");
    return kFallbackLanguage;
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    // The old texts go before the new file is read, so lookups answer "missing" until Apply fills
    // the table.
    localizedText.clear();
    std::string file = fileName;
    const bool json = file.ends_with(".json");
    // ".json" has 5 characters, so "French.json" is checked as "French". Testing json first keeps
    // size() - 5 from wrapping around on shorter names.
    if (!json || !IsShipped(file.substr(0, file.size() - 5))) {
        Log::Info("Language file \"" + Printable(fileName) + "\" is not one the game ships; " +
                  kFallbackLanguage + " is used");
        file = std::string(kFallbackLanguage) + ".json";
    }
    StartCoroutine(LoadText(Assets::PathOf(file).string()));
}

Co LocalizationManager::LoadText(std::string path) {
    unsigned mine = ++generation_;
    auto request = FileRequest::Start(path);
    // request stays in the coroutine's frame during the wait, which keeps the pointer polled by
    // the lambda valid.
    FileRequest* pending = request.get();
    co_await WaitUntil([pending] { return pending->isDone(); });
    // Another LoadText has raised generation_ during the wait; this one must neither overwrite the
    // table nor fall back.
    if (mine != generation_) co_return;
    const std::string fileName = std::filesystem::path(path).filename().string();
    if (!request->error().empty()) {
        FallBack(fileName, "Cannot find localization file! (" + request->error() + ")");
        co_return;
    }
    Apply(fileName, request->text());
}

void LocalizationManager::Apply(const std::string& fileName, const std::string& text) {
    std::string problem;
    std::optional<LanguageFile> file = ParseLanguageFile(text, problem);
    if (!file) {
        FallBack(fileName, fileName + " is not a language file (" + problem + ")");
        return;
    }
    if (file->leftOut > 0)
        Log::Info(fileName + ": " + std::to_string(file->leftOut) +
                  " items without a text key and value, or repeated, left out");
    localizedText = std::move(file->texts);
    plural = PluralRuleOf(fileName, file->plural);
    // Without a match currentFont stays as it is.
    for (size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i].name == file->font) currentFont = static_cast<int>(i);
    // Raised last, because labels read the table, plural rule and font as soon as they hear of the
    // switch.
    if (GameManager::gm) GameManager::gm->CallChangeLanguage();
}

void LocalizationManager::FallBack(const std::string& fileName, const std::string& problem) {
    const std::string english = std::string(kFallbackLanguage) + ".json";
    // Ends the chain: loading English again after English failed could repeat forever.
    if (fileName == english) {
        Log::Info(problem + "; texts stay empty");
        return;
    }
    Log::Info(problem + "; " + kFallbackLanguage + " is used");
    if (GameManager::gm) GameManager::gm->language = kFallbackLanguage;
    localizedText.clear();
    StartCoroutine(LoadText(Assets::PathOf(english).string()));
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    auto it = localizedText.find(key);
    return it == localizedText.end() ? "missing" : it->second;
}

std::string LocalizationManager::Translate(const LocalizedString& text) const {
    return FormatText(GetLocalizedValue(text.key), text.values, plural);
}

std::string Translated(const LocalizedString& text) {
    GameManager* gm = GameManager::gm.get();
    return gm && gm->lang ? gm->lang->Translate(text) : "missing";
}

const LocalizationFont* LocalizationManager::CurrentFont() const {
    // currentFont also comes in through Reflect, so it may not fit the fonts list and is checked
    // before indexing.
    if (currentFont < 0 || currentFont >= static_cast<int>(fonts.size())) return nullptr;
    return &fonts[currentFont];
}

void LocalizationManager::Reflect(Reflector& r) {
    r.Field("fonts", fonts);
    r.Field("currentFont", currentFont);
    r.Field("languages", languages);
    int count = static_cast<int>(localizedText.size());
    if (!r.Reading()) r.Field("textCount", count);
}

}  // namespace vh
