/*
 * Checks that upper-casing UTF-8 text covers the cased scripts of the table, leaves rich text tags
 * alone and passes malformed bytes through.
 */
#include "game/services/localization/TextCase.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

TEST(TextCaseTest, UpperCasesEveryCasedScriptOfTheTable) {
    // No fixed offset fits all of these: ÿ goes to a letter outside its own Latin-1 block, and the
    // final ς shares Σ with σ.
    const std::pair<const char*, const char*> cases[] = {
        {"score: 10", "SCORE: 10"},
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"}, // Polish
        {"schließen, zurück", "SCHLIEßEN, ZURÜCK"}, // ß has no single upper-case letter
        {"paramètres, français", "PARAMÈTRES, FRANÇAIS"},
        {"¡atención! configurações", "¡ATENCIÓN! CONFIGURAÇÕES"},
        {"più sì", "PIÙ SÌ"},
        {"привет, ёж", "ПРИВЕТ, ЁЖ"},
        {"ελλάδα ς", "ΕΛΛΆΔΑ Σ"},
        {"日本語 한국어 中文", "日本語 한국어 中文"},
        {"ÿ", "Ÿ"},
        {"first\nsecond", "FIRST\nSECOND"},
    };
    for (const auto& [text, upper] : cases)
        EXPECT_EQ(TextCase::ToUpper(text), upper) << text;
}

TEST(TextCaseTest, RichTextKeepsItsMarkupTags) {
    EXPECT_EQ(TextCase::ToUpperOutsideTags("<color=#ff8800>wygrana</color> <b>ok</b>"),
              "<color=#ff8800>WYGRANA</color> <b>OK</b>");
    EXPECT_EQ(TextCase::ToUpperOutsideTags("a < b"), "A < B") << "a lone '<' is text";
}

TEST(TextCaseTest, KeepsMalformedBytesAsTheyAre) {
    // The literals are split because b is a hex digit and would be read as part of \xFF. A cut-off
    // sequence is kept, and the letter after it is still converted.
    EXPECT_EQ(TextCase::ToUpper("a\xFF"
                                "b\xC3"),
              "A\xFF"
              "B\xC3");
    EXPECT_EQ(TextCase::ToUpper("\xE2\x82"
                                "x"),
              "\xE2\x82"
              "X");
}

} // namespace
} // namespace Velmora
