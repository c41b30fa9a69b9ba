#include "driver/Commands.h"

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "core/state/GameManager.h"
#include "driver/Driver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screenshot.h"
#include "engine/ui/UiQueries.h"
#include "framework/save/IOHelper.h"

namespace corvenly {
namespace {

using Json = nlohmann::ordered_json;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// The first word and the rest.
std::pair<std::string_view, std::string_view> Split(std::string_view text) {
    const size_t blank = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, blank), Trimmed(text.substr(blank))};
}

std::optional<float> Number(std::string_view word) {
    constexpr float kLargest = 1e6f;
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) <= kLargest)) return {};
    return value;
}

std::optional<Vec2> Point(std::string_view text) {
    const auto [x, y] = Split(text);
    if (!Number(x) || !Number(y)) return {};
    return Vec2(*Number(x), *Number(y));
}

Vec2 NeedPoint(std::string_view text) {
    if (!Point(text)) throw DriverError("expected X Y");
    return *Point(text);
}

float NeedSeconds(std::string_view text) {
    if (Number(text).value_or(-1) < 0) throw DriverError("expected SECONDS");
    return *Number(text);
}

std::string_view NeedName(std::string_view text) {
    if (text.empty()) throw DriverError("expected a name");
    return text;
}

void PressKey(Driver& driver, std::string_view name) {
    static const std::map<std::string, Key> kNamed{
        {"BACKSPACE", Key::Backspace}, {"ENTER", Key::Enter}, {"ESCAPE", Key::Escape}, {"SPACE", Key::Space},
        {"LEFT", Key::Left},           {"RIGHT", Key::Right}, {"UP", Key::Up},         {"DOWN", Key::Down}};
    std::string upper(name);
    for (char& c : upper) c = char(std::toupper(uint8_t(c)));
    const auto named = kNamed.find(upper);
    const bool oneCharacter = std::ranges::count_if(name, [](char byte) { return (byte & 0xc0) != 0x80; }) == 1;
    if (named == kNamed.end() && !oneCharacter) throw DriverError("there is no such key");
    if (named == kNamed.end()) Input::FeedText(name);
    // A character beyond ASCII is typed, but has no key.
    if (named == kNamed.end() && name.size() > 1) return driver.Frames();
    const Key key = named == kNamed.end() ? Key(upper[0]) : named->second;
    if (key == Key::Space) Input::FeedText(" ");
    driver.Press(key);
}

Json Ui(const Driver& driver) {
    Json buttons = Json::array();
    for (const Pressable& button : Pressables())
        buttons.push_back({{"name", button.object->name()}, {"x", int(button.point.x)}, {"y", int(button.point.y)}});
    return {{"texts", driver.texts()}, {"buttons", buttons}};
}

std::string Dump(const Json& answer) {
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The record goes in as the save file writes it, already JSON; parsing it again would take time that grows with the
/// square of its largest map.
std::string State(Driver& driver) {
    const GameManager& game = GameManager::Instance();
    const Json head = {{"gameState", EnumName(game.gameState)},
                       {"nowLevel", game.nowLevel},
                       {"BulletNumber", game.BulletNumber()},
                       {"NowScore", game.NowScore()},
                       {"LevelScore", game.LevelScore},
                       {"topPanel", driver.topPanel()},
                       {"objects", driver.game().engine().liveObjects()}};
    std::string answer = Dump(head);
    answer.pop_back();
    return answer + ",\"save\":" + IOHelper::SerializeObject(SaveData::Instance()) + '}';
}

Json Shot(std::string_view file) {
    const Screenshot shot = TakeScreenshot(file);
    return {{"drawCalls", shot.drawCalls}, {"triangles", shot.triangles}};
}

Json Run(Driver& driver, std::string_view line) {
    const auto [command, rest] = Split(line);
    if (command == "ui") return Ui(driver);
    if (command == "shot") return Shot(NeedName(rest));

    if (command == "wait")
        driver.Wait(NeedSeconds(rest));
    else if (command == "tap")
        Point(rest) ? driver.Tap(*Point(rest)) : driver.Tap(NeedName(rest));
    else if (command == "down")
        driver.Down(NeedPoint(rest));
    else if (command == "move")
        driver.Move(NeedPoint(rest));
    else if (command == "up")
        driver.Up();
    else if (command == "key")
        PressKey(driver, rest);
    else if (command == "autoplay")
        driver.Autoplay();
    else if (command == "monkey")
        driver.Monkey(NeedSeconds(rest));
    else
        throw DriverError(fmt::format("there is no command {}", command));
    return {{"ok", true}};
}

/// No command is longer; a longer line is read to its end but not kept, so that endless input takes no memory.
constexpr size_t kLongestLine = 64 * 1024;

/// One line, without its end; false at the end of the input. `tooLong` tells that it was cut at `kLongestLine`.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf& input = *in.rdbuf();
    for (int c = input.sbumpc(); c != std::char_traits<char>::eof(); c = input.sbumpc()) {
        if (c == '\n') return true;
        if (line.size() < kLongestLine)
            line += char(c);
        else
            tooLong = true;
    }
    return !line.empty() || tooLong;
}

/// A line that no command can be: an error names neither a command nor an object cut short at a NUL.
void CheckLine(std::string_view line, bool tooLong) {
    if (tooLong) throw DriverError(fmt::format("the line is longer than the {} bytes of any command", kLongestLine));
    const auto control = std::ranges::find_if(line, [](char c) { return uint8_t(c) < 0x20 && c != '\t'; });
    if (control != line.end())
        throw DriverError(fmt::format("the line holds a control character (code {})", int(*control)));
}

}  // namespace

bool RunCommands(Driver& driver, std::istream& in, std::ostream& out) {
    bool allDone = true;
    bool tooLong = false;
    std::string line;
    for (bool first = true; ReadLine(in, line, tooLong); first = false) {
        // The mark that some editors put before UTF-8 text is no part of the first command.
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (first && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        if (Trimmed(line).empty() && !tooLong) continue;
        std::string answer;
        try {
            CheckLine(Trimmed(line), tooLong);
            answer = Split(Trimmed(line)).first == "state" ? State(driver) : Dump(Run(driver, Trimmed(line)));
        } catch (const std::exception& error) {
            answer = Dump({{"ok", false}, {"error", error.what()}});
            allDone = false;
        }
        out << answer << std::endl;
        // Answers that cannot reach their reader, as on a full disk, make the run a failure, and the rest of the
        // input is not run blind.
        if (!out) {
            Log::Report("The test driver's answers cannot be written to its output; the rest of its input is not run");
            return false;
        }
    }
    return allDone;
}

}  // namespace corvenly
