/*
 * Runs the built programs as child processes on damaged tables, shaders and configuration, and
 * checks their exit codes and what they print or log. PackagedCopy gives them a folder of their
 * own, so the build's files stay as they are. A case names a file and an Edit, a function from the
 * old text to the new. Damage first restores the copied files and then applies the edit, so a case
 * does not see the damage of the one before it.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/platform/Files.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace corvenly {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
/// The damaged text of a file, or nothing to remove it.
using Edit = std::function<std::optional<std::string>(const std::string&)>;

/// A copy of both programs beside a copy of their tables and shaders, which a case may damage. Sounds and sprites are
/// the build's own, through links.
class PackagedCopy {
public:
    // The folders and the configuration that Damage rewrites are left out here. Its first call
    // brings them in, so the copy is complete only after that.
    PackagedCopy() {
        for (const char* program : {"playtest", "corvenly"})
            fs::copy_file(ProgramFolder() / program, folder_.path() / program);
        for (const char* root : {"resources", "baked"}) {
            fs::create_directory(folder_.path() / root);
            // A link must not stand where Damage copies files, since writing through it would
            // change the build's own file. The link's target is made absolute by canonical,
            // because a relative one would be looked up from the temporary folder.
            for (const fs::directory_entry& entry : fs::directory_iterator(ProgramFolder() / root))
                if (!IsCopiedFolder(entry.path()) && entry.path().filename() != kConfig)
                    fs::create_symlink(fs::canonical(entry.path()), folder_.path() / root / entry.path().filename());
        }
    }

    /// Puts every table, shader and the configuration back as built, then changes `file`.
    void Damage(const fs::path& file, const Edit& edit) {
        // Whole folders are replaced, so nothing has to remember which file the last case touched.
        // On the first call the folder is not there yet, which remove_all accepts.
        for (const char* copied : kCopiedFolders) {
            fs::remove_all(folder_.path() / "resources" / copied);
            // Without the recursive option, copy takes the files directly in the folder and leaves
            // out its subfolders.
            fs::copy(ProgramFolder() / "resources" / copied, folder_.path() / "resources" / copied);
        }
        // The old configuration may still be there, and copy_file fails on an existing target
        // unless told to overwrite it.
        fs::copy_file(ProgramFolder() / "baked" / kConfig, folder_.path() / "baked" / kConfig,
                      fs::copy_options::overwrite_existing);
        const fs::path damaged = folder_.path() / file;
        // When ReadFile gives nothing, value() throws, so a mistyped path ends the test instead of
        // leaving a stray new file.
        const std::optional<std::string> text = edit(ReadFile(damaged).value());
        // Removing first serves both outcomes. Without new text the file stays gone, and with it a
        // new file is made, even where a link stood, so that the text does not go through the link
        // into the build.
        fs::remove(damaged);
        // Binary mode writes the line ends as the edit made them, and the stream takes the string
        // by its length, so a NUL inside does not end the text.
        if (text) std::ofstream(damaged, std::ios::binary) << *text;
    }

    std::string program() const { return folder_.path() / "playtest"; }
    std::string game() const { return folder_.path() / "corvenly"; }

private:
    static constexpr const char* kConfig = "ConfigData_Android.txt";
    static constexpr const char* kCopiedFolders[] = {"Datas", "DatasLittleBoll", "shaders"};

    static bool IsCopiedFolder(const fs::path& path) {
        return std::ranges::find(kCopiedFolders, path.filename().string()) != std::end(kCopiedFolders);
    }

    const TempFolder folder_;
};

/// Keeps the first `count` lines.
Edit FirstLines(int count) {
    // The file must hold at least `count` line ends, as a failed find gives npos and adding 1 to
    // that wraps to 0. The header is a line too: FirstLines(1) leaves no rows and FirstLines(22)
    // leaves 21.
    return [count](const std::string& text) -> std::optional<std::string> {
        size_t end = 0;
        for (int i = 0; i < count; ++i) end = text.find('\n', end) + 1;
        return text.substr(0, end);
    };
}

/// Writes `value` into cell `column` (from 1) of line `line` (from 1).
Edit Cell(int line, int column, std::string value) {
    return [=](const std::string& text) -> std::optional<std::string> {
        size_t begin = 0;
        for (int i = 1; i < line; ++i) begin = text.find('\n', begin) + 1;
        for (int i = 1; i < column; ++i) begin = text.find(',', begin) + 1;
        // A comma or line end must follow the cell. With neither, end would be npos and the last
        // substr would throw.
        const size_t end = text.find_first_of(",\n", begin);
        return text.substr(0, begin) + value + text.substr(end);
    };
}

/// The table as an editor on another system may save it: with the mark of UTF-8 in front and CR LF line ends, which
/// shift no line or column, then `then`.
Edit FromAnEditor(Edit then) {
    // The inner edit runs first, on the text as built, so it finds its cell before the bytes are
    // added. It must return a text: Removed would throw at value().
    return [then](const std::string& text) -> std::optional<std::string> {
        std::string damaged = then(text).value();
        // A step of 2 passes the CR just put in and the LF now behind it. A step of 1 would find
        // the same LF again and never end.
        for (size_t at = 0; (at = damaged.find('\n', at)) != std::string::npos; at += 2) damaged.insert(at, "\r");
        return "\xEF\xBB\xBF" + damaged;
    };
}

// The file stays, with no bytes in it, while Removed makes Damage leave it out of the folder.
std::optional<std::string> Nothing(const std::string&) {
    return "";
}

std::optional<std::string> Removed(const std::string&) {
    return std::nullopt;
}

TEST(PackagedTablesTest, ADamagedTableStopsTheStartWithOneLineThatSaysWhere) {
    PackagedCopy copy;
    // Row counts leave out the header, so 22 lines of the weapon sizes are 21 rows, one short. The
    // text with a NUL is given its length of 8, because a string made from the literal alone would
    // stop at "Spie".
    const struct {
        const char* damage;
        const char* file;
        Edit edit;
        // A piece of the one error line. Its place reads file:line:column, counted as in Cell, so
        // an edit of Cell(4, 3, ...) is expected at 4:3.
        const char* line;
    } cases[] = {
        {"empty", "resources/Datas/WeaponData.csv", Nothing,
         "Datas/WeaponData.csv: the table has 0 rows where the game needs exactly 22"},
        {"header only", "resources/Datas/TrophyData.csv", FirstLines(1),
         "Datas/TrophyData.csv: the table has 0 rows where the game needs at least 1"},
        {"header only", "resources/Datas/LanguageData.csv", FirstLines(1), "Datas/LanguageData.csv: the table has 0"},
        {"header only", "resources/DatasLittleBoll/BallLevelData.csv", FirstLines(1),
         "DatasLittleBoll/BallLevelData.csv: the table has 0"},
        {"one row", "resources/DatasLittleBoll/LevelData.csv", FirstLines(2),
         "DatasLittleBoll/LevelData.csv: the table has 1 row where the game needs at least 3"},
        {"a weapon short", "resources/Datas/WeaponSizeData.csv", FirstLines(22),
         "WeaponSizeData.csv: the table has 21"},
        {"missing", "resources/Datas/TrophyData.csv", Removed, "Datas/TrophyData.csv: the table is missing"},
        {"letters", "resources/Datas/WeaponData.csv", Cell(4, 3, "ten"), "Datas/WeaponData.csv:4:3: Bullet: cannot"},
        {"negative", "resources/Datas/WeaponLevelUpData.csv", Cell(2, 5, "-2"),
         "Datas/WeaponLevelUpData.csv:2:5: CostCards: -2 is below 0"},
        {"negative", "resources/DatasLittleBoll/BallLevelData.csv", Cell(9, 6, "-19"),
         "BallLevelData.csv:9:6: Stone1: -19 is below 0"},
        // The driver grew to tens of gigabytes and ended with an escaped error.
        {"bullets past any play", "resources/Datas/WeaponData.csv", Cell(4, 3, "2000000000"),
         "Datas/WeaponData.csv:4:3: Bullet: 2000000000 is above 999"},
        // The shots showed as -2147483648, and the level paid a win without play.
        {"shots past any play", "resources/DatasLittleBoll/BallLevelData.csv", Cell(2, 12, "1e30"),
         "BallLevelData.csv:2:12: Bulletnum: 1e30 is above 999"},
        // Named as the float held it, 16777216, and 2147483648 as 2147483600.
        {"a count that a float cannot hold", "resources/DatasLittleBoll/BallLevelData.csv", Cell(3, 2, "16777217"),
         "BallLevelData.csv:3:2: Ball1: 16777217 is above 100"},
        {"a weapon's place that a float cannot hold", "resources/Datas/WeaponSizeData.csv", Cell(3, 3, " 2147483648 "),
         "WeaponSizeData.csv:3:3: Pos_x: 2147483648 is outside -1920 to 1920"},
        {"a price past any play", "resources/Datas/TrophyData.csv", Cell(3, 3, "2147483647"),
         "Datas/TrophyData.csv:3:3: Money: 2147483647 is above 10000000"},
        {"no such scene", "resources/DatasLittleBoll/LevelData.csv", Cell(3, 5, "-99999"),
         "DatasLittleBoll/LevelData.csv:3:5: Scene: -99999 is outside 1 to 6"},
        {"no such trophy", "resources/DatasLittleBoll/LevelData.csv", Cell(5, 7, "13"),
         "LevelData.csv:5:7: TrophyLevel: 13 is outside 0 to 12"},
        {"no such fence", "resources/DatasLittleBoll/BallLevelData.csv", Cell(2, 13, "12"),
         "BallLevelData.csv:2:13: ZhalanType: 12 is outside 0 to 11.999"},
        {"rows out of order", "resources/Datas/TrophyData.csv", Cell(3, 1, "17"),
         "TrophyData.csv:3:1: Id: is 17 where its row's position is 1"},
        {"a row cut short", "resources/Datas/WeaponData.csv", Cell(6, 2, "Pistol2\n"),
         "Datas/WeaponData.csv:6:3: Bullet: the cell is missing"},
        {"an empty text", "resources/Datas/LanguageData.csv", Cell(3, 4, ""), "LanguageData.csv:3:4: Korean: the cell"},
        {"a NUL", "resources/Datas/LanguageData.csv", Cell(2, 3, std::string("Spie\0len", 8)),
         "Datas/LanguageData.csv:2:3: a control character (code 0)"},
        {"a broken byte", "resources/Datas/LanguageData.csv", Cell(2, 3, "Spi\xFFlen"),
         "Datas/LanguageData.csv:2:3: the byte 0xFF breaks the UTF-8 text"},
        {"a cut character", "resources/Datas/LanguageData.csv", Cell(3, 4, "\xEC\x98"),
         "Datas/LanguageData.csv:3:4: the byte 0xEC"},
        {"a text of a megabyte", "resources/Datas/LanguageData.csv", Cell(2, 2, std::string(1 << 20, 'x')),
         "Datas/LanguageData.csv:2:2: a cell of 1048576 bytes"},
        {"letters, saved by an editor", "resources/Datas/WeaponData.csv", FromAnEditor(Cell(4, 3, "ten")),
         "Datas/WeaponData.csv:4:3: Bullet: cannot"},
        // These three were blamed on the first row.
        {"a second mark of UTF-8", "resources/Datas/WeaponData.csv",
         [](const std::string& text) { return std::optional<std::string>("\xEF\xBB\xBF\xEF\xBB\xBF" + text); },
         "Datas/WeaponData.csv:1:1: the column \"\\ufeffId\" is named with more than Id"},
        {"a blank after a comma in the header", "resources/Datas/WeaponData.csv", Cell(1, 3, " Bullet"),
         "Datas/WeaponData.csv:1:3: the column \" Bullet\" is named with more than Bullet"},
        {"a column named wrong", "resources/Datas/TrophyData.csv", Cell(1, 2, "Times"),
         "Datas/TrophyData.csv:1:4: there is no column Time"},
        {"names that disagree", "resources/Datas/WeaponLevelUpData.csv", Cell(2, 2, "sr9"),
         "WeaponLevelUpData.csv:2:2: Name: \"sr9\" differs from \"sr1\""},
        {"a configuration that does not decipher", "baked/ConfigData_Android.txt",
         [](const std::string&) { return std::optional<std::string>("not enciphered"); },
         "ConfigData_Android.txt: the SDK"},
    };
    for (const auto& c : cases) {
        // The damage alone does not tell the cases apart: "header only" is used for several files.
        SCOPED_TRACE(std::string(c.damage) + " " + c.file);
        copy.Damage(c.file, c.edit);
        const TempFolder data;
        Process playtest(copy.program(), {"--data-dir", data.path()}, "state\n");
        EXPECT_EQ(playtest.Wait(), 1);
        // ElementsAre with a single matcher also fixes the number of lines, so a second message
        // after the first fails the case.
        EXPECT_THAT(playtest.errors(), ElementsAre(AllOf(StartsWith("playtest: "), HasSubstr(c.line))));
        // The start fails before the state command is answered, so standard output stays empty.
        EXPECT_THAT(playtest.output(), ElementsAre());
    }
}

TEST(PackagedTablesTest, TablesSavedByAnEditorPlayAsBuilt) {
    PackagedCopy copy;
    const auto unchanged = [](const std::string& text) -> std::optional<std::string> { return text; };
    for (const char* file : {"resources/Datas/WeaponData.csv", "resources/Datas/LanguageData.csv"}) {
        SCOPED_TRACE(file);
        // The cells stay as built, so the mark in front and the line ends are the whole
        // difference.
        copy.Damage(file, FromAnEditor(unchanged));
        const TempFolder data;
        Process playtest(copy.program(), {"--data-dir", data.path()}, "ui\n");
        // The errors are printed with a failure, since the exit code alone does not say what was
        // refused.
        EXPECT_EQ(playtest.Wait(), 0) << testing::PrintToString(playtest.errors());
        ASSERT_THAT(playtest.output(), ElementsAre(HasSubstr(R"("Play")")));
    }
}

// The sky was left black, or the screen empty, with at most a line among the log's.
TEST(PackagedTablesTest, AMissingShaderIsNamedWhenDrawingBegins) {
    PackagedCopy copy;
    copy.Damage("resources/shaders/sky.frag", Removed);
    constexpr char kSaid[] = "the shader shaders/sky.frag is missing";
    const TempFolder data;
    // The start succeeds without the shader, and the shot command is what makes the driver draw.
    // The message then comes on standard output as the command's answer, not on standard error as
    // for a table, and the exit code is 1 all the same.
    Process playtest(copy.program(), {"--data-dir", data.path()}, "shot " + (data.path() / "a.png").string() + "\n");
    EXPECT_EQ(playtest.Wait(), 1);
    EXPECT_THAT(playtest.output(), ElementsAre(HasSubstr(kSaid)));
    EXPECT_THAT(playtest.errors(), ElementsAre());

    const VirtualDisplay display;
    // This must come before the game is started, because a child process gets the environment as
    // it is at that moment.
    const ScopedVariable shown("DISPLAY", display.name.c_str());
    Process game(copy.game(), {"--data-dir", data.path()});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.errors(), ElementsAre(AllOf(StartsWith("corvenly: "), HasSubstr(kSaid))));
}

TEST(PackagedTablesTest, WithoutAConfigurationTheGamePlaysWithoutKeysAndLogsWhy) {
    PackagedCopy copy;
    // A missing and an empty configuration are treated alike and let the game run. One with
    // content that does not decipher stops the start, as the case among the damaged tables shows.
    for (const Edit& edit : {Edit(Removed), Edit(Nothing)}) {
        copy.Damage("baked/ConfigData_Android.txt", edit);
        const TempFolder data;
        // The tap goes on from the title into play, so exit code 0 covers more than the start.
        Process playtest(copy.program(), {"--data-dir", data.path()}, "wait 1\ntap btn_Play\nstate\n");
        EXPECT_EQ(playtest.Wait(), 0) << testing::PrintToString(playtest.errors());
        EXPECT_THAT(ReadFile(data.path() / "corvenly.log").value_or(""),
                    HasSubstr("ConfigData_Android.txt is missing or empty"));
    }
}

}  // namespace
}  // namespace corvenly
