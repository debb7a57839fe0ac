/*
 * Checks how one typed console line is split into a command name and argument words, and which
 * lines are refused. Accepted lines are compared by command, word text, quoted flag and column.
 * Refused ones must give one exact message and leave the command empty, so a caller never sees a
 * half-read line.
 */
#include "engine/console/ConsoleLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GoodLine {
    const char* line;
    const char* command;
    std::vector<std::string> words;
};

TEST(ConsoleLine, SplitsCommandAndWords) {
    // Runs of blanks and tabs separate words without producing empty ones; only an explicit ""
    // yields an empty word. Brackets keep their inner blanks, so (1, 2.5, -3) stays one word,
    // brackets included.
    const GoodLine cases[] = {
        {"", "", {}},
        {"   \t ", "", {}},
        {"help", "help", {}},
        {"  AddCoins   250  ", "AddCoins", {"250"}},
        {"LoadStage 1\t2", "LoadStage", {"1", "2"}},
        {"ChangeSkin \"Big Hat\"", "ChangeSkin", {"Big Hat"}},
        {R"(Say "a \"quoted\" \\ word" x)", "Say", {R"(a "quoted" \ word)", "x"}},
        {"Say \"\"", "Say", {""}},
        {"Move (1, 2.5, -3) [4 5] 6,7", "Move", {"(1, 2.5, -3)", "[4 5]", "6,7"}},
        {"Say \\n", "Say", {"\\n"}}, // a backslash outside quotes is plain text
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.line);
        engine::ConsoleLineParse parse = engine::ParseConsoleLine(c.line);
        ASSERT_TRUE(parse) << parse.error;
        EXPECT_EQ(parse.line.command, c.command);
        std::vector<std::string> words;
        for (const auto& w : parse.line.arguments) words.push_back(w.text);
        EXPECT_EQ(words, c.words);
    }
}

TEST(ConsoleLine, QuotedWordsAreMarkedAndPlaced) {
    engine::ConsoleLineParse parse = engine::ParseConsoleLine("Say \"x y\" z");
    ASSERT_TRUE(parse);
    ASSERT_EQ(parse.line.arguments.size(), 2u);
    EXPECT_TRUE(parse.line.arguments[0].quoted);
    // Columns count from 1 and a quoted word is placed at its opening quote, not at its text: in
    // Say "x y" z the quote is character 5 and z is character 11.
    EXPECT_EQ(parse.line.arguments[0].column, 5u);
    EXPECT_FALSE(parse.line.arguments[1].quoted);
    EXPECT_EQ(parse.line.arguments[1].column, 11u);
}

TEST(ConsoleLine, RefusesMalformedLinesWithOneMessage) {
    struct Bad {
        std::string line;
        const char* error;
    };
    const Bad cases[] = {
        {"Say \"open", "column 5: the quote is never closed"},
        {"Say \"a\"b", "column 8: a blank must follow the closing quote"},
        {"Say a\"b\"", "column 6: a quote inside a word"},
        {"Move (1, 2", "column 6: '(' is never closed with ')'"},
        {"Move [1 2", "column 6: '[' is never closed with ']'"},
        {"\"AddCoins\" 5", "the line must start with a command name"},
        {"AddCoins 5\nResetGame", "column 11: control character 0x0a"},
        {std::string("Say a\0b", 7), "column 6: control character 0x00"},
        {std::string(65536, 'A'), "the line is 65536 characters long; at most 4096 are read"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 30));
        engine::ConsoleLineParse parse = engine::ParseConsoleLine(c.line);
        EXPECT_FALSE(parse);
        EXPECT_EQ(parse.error, c.error);
        EXPECT_TRUE(parse.line.command.empty());
    }
}

TEST(ConsoleLine, LongestAcceptedLineIsRead) {
    // "Say " takes 4 characters, so this line is exactly as long as the limit and one more x must
    // tip it over.
    std::string line = "Say " + std::string(engine::MaxConsoleLineLength - 4, 'x');
    EXPECT_TRUE(engine::ParseConsoleLine(line));
    EXPECT_FALSE(engine::ParseConsoleLine(line + "x"));
}

} // namespace
