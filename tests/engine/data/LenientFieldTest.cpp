// Fields marked Lenient: an unknown asset or an object path that names nothing is reported with the
// file, the JSON path and the object, the field stays empty and the read goes on; other fields still
// fail the load.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/data/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "engine/data/LoadContext.h"
#include "engine/data/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Thing : engine::Asset {
    int size = 1;
};

// Both asset fields have the same type, so the Lenient mark is the one thing that sets them apart.
// count starts at 3, which makes a later 7 proof that it was read.
struct Holder : engine::Asset {
    std::shared_ptr<Thing> optional;
    std::shared_ptr<Thing> required;
    engine::SceneObject* target = nullptr;
    int count = 3;
};

// Built once, on the first call, and shared from then on. Lenient applies to the field added just
// before it, so optional and target are lenient while required and count stay strict.
engine::TypeRegistry& Types() {
    static engine::TypeRegistry types = [] {
        engine::TypeRegistry r;
        r.Asset<Thing>("Thing").Field("size", &Thing::size);
        r.Asset<Holder>("Holder")
            .Field("optional", &Holder::optional)
            .Lenient()
            .Field("required", &Holder::required)
            .Field("target", &Holder::target)
            .Lenient()
            .Field("count", &Holder::count);
        return r;
    }();
    return types;
}

TEST(LenientField, AMissingAssetOrObjectIsReportedAndTheRestIsRead) {
    engine::ScopedLogCapture capture;
    engine::AssetDatabase assets(VELMORA_TEST_DATA_DIR "/bad/limits", Types());
    engine::LoadContext ctx("screen.json", Types(), &assets);
    // Set by hand because no scene is being loaded here; the asset message below must quote it.
    ctx.SetObjectPath("Canvas/Shop");
    Holder holder;
    const auto* type = Types().Find("Holder");
    ASSERT_NE(type, nullptr);
    ASSERT_NO_THROW(Types().ReadFields(*type, &holder, nlohmann::json::parse(R"({"optional": "NoSuchThing", "target": "Canvas/Gone", "count": 7})"),
                                       ctx, {}));
    // An object path is looked up after the fields are read, through this resolver. It answers
    // null for whatever path it is given, so 'Canvas/Gone' names nothing.
    ASSERT_NO_THROW(ctx.ResolveDeferred([](std::string_view) { return nullptr; }));
    EXPECT_EQ(holder.optional, nullptr);
    EXPECT_EQ(holder.target, nullptr);
    EXPECT_EQ(holder.count, 7) << "the fields after a lenient one are read";
    const auto& lines = capture.Sink().Entries();
    // Reading logs the asset first and resolving logs the object second, which fixes the order of
    // the two entries. The assertion ends the test before a missing entry could be indexed.
    ASSERT_EQ(capture.Sink().Count(engine::LogLevel::Error), 2u);
    EXPECT_NE(lines[0].message.find("screen.json: /optional: unknown asset 'NoSuchThing' (object 'Canvas/Shop')"), std::string::npos)
        << lines[0].message;
    EXPECT_NE(lines[1].message.find("screen.json: /target"), std::string::npos) << lines[1].message;
    EXPECT_NE(lines[1].message.find("Canvas/Gone"), std::string::npos) << lines[1].message;

    // The same unknown asset name as above, now in the strict field, so the mark alone decides
    // between a log entry and an exception.
    Holder strict;
    engine::LoadContext again("screen.json", Types(), &assets);
    EXPECT_THROW(Types().ReadFields(*type, &strict, nlohmann::json::parse(R"({"required": "NoSuchThing"})"), again, {}), engine::DataError)
        << "a field not marked lenient still fails the load";
}

} // namespace
