/*
 * Converts single console words into typed values and checks the exact value or the exact error
 * text. Two small helpers build the argument description and the word, so a table row needs just a
 * kind, a text and the expected result. The error texts are compared in full, which makes their
 * wording part of what is tested.
 */
#include "engine/console/ConsoleCommand.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Gives the kinds that need more than a name their extra data: Integer its limits, which the range
// errors quote, and Enum its members, whose order the errors and the usage line follow.
engine::ConsoleArg Arg(const char* name, engine::ConsoleArgKind kind) {
    engine::ConsoleArg arg;
    arg.name = name;
    arg.kind = kind;
    if (kind == engine::ConsoleArgKind::Integer) {
        arg.min = std::numeric_limits<int>::min();
        arg.max = std::numeric_limits<int>::max();
    }
    if (kind == engine::ConsoleArgKind::Enum) arg.members = {{"Coin", 0}, {"Key", 1}, {"Gem", 2}};
    return arg;
}

engine::ConsoleWord Word(const char* text) { return {text, false, 1}; }

using K = engine::ConsoleArgKind;

TEST(ConsoleArgument, ConvertsGoodWords) {
    struct Good {
        K kind;
        const char* word;
        engine::ConsoleValue value;
    };
    // Bool and Enum words ignore case, and an enum yields its member's number, so "gem" becomes 2.
    // Vectors accept round brackets, square brackets or none, with commas or spaces between the
    // numbers.
    const Good cases[] = {
        {K::Integer, "42", 42LL},
        {K::Integer, "-7", -7LL},
        {K::Integer, "+3", 3LL},
        {K::Integer, "2147483647", 2147483647LL},
        {K::Float, "1.5", 1.5},
        {K::Float, "-2", -2.0},
        {K::Float, "1e3", 1000.0},
        {K::Bool, "true", true},
        {K::Bool, "FALSE", false},
        {K::Bool, "1", true},
        {K::Bool, "off", false},
        {K::String, "anything at all", std::string("anything at all")},
        {K::Enum, "gem", 2LL},
        {K::Enum, "Key", 1LL},
        {K::Vector2D, "(1, 2)", engine::Vector2(1, 2)},
        {K::Vector3D, "[1 2.5 -3]", engine::Vector3(1, 2.5f, -3)},
        {K::Vector3D, "4,5,6", engine::Vector3(4, 5, 6)},
    };
    for (const Good& c : cases) {
        SCOPED_TRACE(c.word);
        engine::ConsoleConversion result = engine::ConvertConsoleArgument(Arg("value", c.kind), Word(c.word));
        // Stops at the first refused word and shows its error, instead of comparing a value that
        // was not converted.
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(result.value, c.value);
    }
}

TEST(ConsoleArgument, NamesTheArgumentAndTheWordItRefuses) {
    struct Bad {
        K kind;
        const char* word;
        const char* error;
    };
    // A well-formed integer that is too large gets the range error even when no 64-bit type could
    // hold it; 2147483648 is one above the limit. A vector part such as 1e300 is refused because
    // it does not fit a float. Long words are cut in the message: of the 60 digits in the last
    // row, 40 are shown.
    const Bad cases[] = {
        {K::Integer, "x", "level: expected an integer, got 'x'"},
        {K::Integer, "1.5", "level: expected an integer, got '1.5'"},
        {K::Integer, "", "level: expected an integer, got ''"},
        {K::Integer, "12abc", "level: expected an integer, got '12abc'"},
        {K::Integer, "2147483648", "level: 2147483648 is out of range (-2147483648 to 2147483647)"},
        {K::Integer, "-99999999999999999999999", "level: -99999999999999999999999 is out of range (-2147483648 to 2147483647)"},
        {K::Float, "fast", "level: expected a number, got 'fast'"},
        {K::Float, "nan", "level: expected a number, got 'nan'"},
        {K::Float, "inf", "level: expected a number, got 'inf'"},
        {K::Bool, "maybe", "level: expected true or false, got 'maybe'"},
        {K::Enum, "Diamond", "level: expected one of Coin, Key, Gem, got 'Diamond'"},
        {K::Vector2D, "(1, 2, 3)", "level: expected 2 numbers (x, y), got '(1, 2, 3)'"},
        {K::Vector3D, "(1, 2)", "level: expected 3 numbers (x, y, z), got '(1, 2)'"},
        {K::Vector3D, "(1, b, 3)", "level: expected 3 numbers (x, y, z), got '(1, b, 3)'"},
        {K::Vector3D, "(1, 2, 1e300)", "level: expected 3 numbers (x, y, z), got '(1, 2, 1e300)'"},
        {K::Integer, "123456789012345678901234567890123456789012345678901234567890",
         "level: 1234567890123456789012345678901234567890... is out of range (-2147483648 to 2147483647)"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.word);
        // The argument is named "level" here, and each message must begin with that name.
        engine::ConsoleConversion result = engine::ConvertConsoleArgument(Arg("level", c.kind), Word(c.word));
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(ConsoleArgument, UsageNamesEveryKind) {
    engine::ConsoleCommand command;
    command.name = "Do";
    // The order of this list is the order of the words in the expected usage line. All arguments
    // share the name "a", so the parts differ by kind alone.
    for (K kind : {K::Bool, K::Integer, K::Float, K::String, K::Enum, K::Vector2D, K::Vector3D})
        command.args.push_back(Arg("a", kind));
    EXPECT_EQ(command.Usage(), "Do a:bool a:int a:number a:text a:Coin|Key|Gem a:x,y a:x,y,z");
}

} // namespace
