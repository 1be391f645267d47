/*
 * Checks what importers, exporters and meshers get from their base classes, using small test
 * objects in place of real formats. The exporter is followed furthest: it checks a file name and
 * reports a bad one through its UI proxy, passes its representation selector on to the writer
 * parameters, and decides from a model's representations whether it can be exported.
 */
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_WriterParameters.hxx>
#include <TornavellLib_PluginMesher.hxx>
#include <TornavellTest_Objects.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

using TornavellTest::FunctionImporter;
using TornavellTest::RecordingExporter;
using TornavellTest::RecordingProxy;

namespace {

// Differs from its base in IsNative alone, so a changed category name can be traced to that one
// answer.
class TornavellLib_PluginObjectTest_Native : public FunctionImporter
{
public:
    TornavellLib_PluginObjectTest_Native() : FunctionImporter (nullptr) {}
    bool IsNative() const override { return true; }
};

// Supplies the overrides needed to create a mesher. The factory is default-constructed, which is
// enough here because nothing is meshed.
class TornavellLib_PluginObjectTest_Mesher : public velto::TornavellLib_PluginMesher
{
public:
    QString DisplayName() const override { return QStringLiteral ("mesher"); }
    velto::internal::Base_MeshAlgoFactory MeshAlgoFactory() const override { return velto::internal::Base_MeshAlgoFactory(); }
};

} // namespace

TEST (TornavellLib_PluginObjectTest, BaseBehaviour)
{
    FunctionImporter anImporter (nullptr);
    EXPECT_EQ (anImporter.CategoryNames(), QStringList (QStringLiteral ("BndlNeut")));
    // Without a name of its own an importer shows its format as the display name.
    EXPECT_EQ (anImporter.DisplayName(), anImporter.Format());
    EXPECT_FALSE (anImporter.HasOptions());
    EXPECT_EQ (anImporter.OptionsComponent (nullptr), nullptr);
    EXPECT_EQ (anImporter.PreferableRepresentationMask(), 112);
    EXPECT_EQ (anImporter.TypeId(), 777777);
    EXPECT_EQ (anImporter.UIProxy(), nullptr);
    // IsNative moves the importer from the category "BndlNeut" to "BndlNat".
    EXPECT_EQ (TornavellLib_PluginObjectTest_Native().CategoryNames(), QStringList (QStringLiteral ("BndlNat")));

    RecordingExporter anExporter;
    EXPECT_EQ (anExporter.TypeId(), 777778);
    EXPECT_FALSE (anExporter.CheckBRepRep());
    EXPECT_FALSE (anExporter.RepresentationSelector());

    TornavellLib_PluginObjectTest_Mesher aMesher;
    EXPECT_EQ (aMesher.TypeId(), 777779);
    EXPECT_EQ (aMesher.CategoryNames(), QStringList (QStringLiteral ("BndlMesh")));
}

TEST (TornavellLib_PluginObjectTest, FileNamesMustBeLatin1)
{
    // Declared before the exporter, which is given its address, so that it is destroyed after it.
    RecordingProxy aProxy;
    RecordingExporter anExporter;
    anExporter.SetUIProxy (&aProxy);
    // The literals are split after the hex escapes because such an escape takes in all hex digits
    // that follow: without the break, "\xB6" would swallow the "de" of "del". The question mark is
    // plain ASCII but is refused as well; it is also the character that QString::toLatin1 usually
    // puts in place of one it cannot convert.
    const struct { QString myName; bool myIsAscii; } THE_CASES[] = {
        { QStringLiteral ("model.step"), true },
        { QString::fromUtf8 ("m\xC3\xB6" "del.step"), true },    // Latin-1 letters pass
        { QString::fromUtf8 ("\xD0\xB4" "etal.step"), false },   // Cyrillic
        { QStringLiteral ("what?.step"), false },
    };
    for (const auto& aCase : THE_CASES) {
        // Emptied for each name, so the size below counts the messages of this case: none for an
        // accepted name, one for a refused one.
        aProxy.myMessages.clear();
        EXPECT_EQ (anExporter.IsAscii (aCase.myName), aCase.myIsAscii) << aCase.myName.toStdString();
        EXPECT_EQ (aProxy.myMessages.size(), aCase.myIsAscii ? 0 : 1);
    }
    // Relies on the last case being a refused name; after an accepted one the list would be empty
    // and last() invalid.
    EXPECT_TRUE (aProxy.myMessages.last().startsWith (QStringLiteral ("box 3 2097152 Cannot open this file: The file name contains non-ASCII symbols")));
}

TEST (TornavellLib_PluginObjectTest, WriterGetsTheExportersSelector)
{
    RecordingExporter anExporter;
    velto::ModelData_WriterParameters aParameters;
    // In bits 112 is 16 + 32 + 64. With no selector the value stays. Mask 1 shares no bit with 112
    // and leaves it alone too, while mask 64 is one of its bits and becomes the new value.
    aParameters.PreferredLOD() = 112;
    anExporter.SetupWriterParameters (aParameters);
    EXPECT_EQ (aParameters.PreferredLOD(), 112);
    anExporter.SetRepresentationSelector (std::make_shared<velto::ModelData_RepresentationMaskSelector> (1));
    anExporter.SetupWriterParameters (aParameters);
    EXPECT_EQ (aParameters.PreferredLOD(), 112);
    anExporter.SetRepresentationSelector (std::make_shared<velto::ModelData_RepresentationMaskSelector> (64));
    anExporter.SetupWriterParameters (aParameters);
    EXPECT_EQ (aParameters.PreferredLOD(), 64);
}

TEST (TornavellLib_PluginObjectTest, WhatCanBeExported)
{
    RecordingExporter anExporter;
    velto::ModelData_Model anEmpty;
    // The second argument asks for a B-Rep. A model without parts is refused either way.
    EXPECT_FALSE (anExporter.CanExport (anEmpty, false));
    EXPECT_FALSE (anExporter.CanExport (anEmpty, true));

    velto::ModelData_Model aPolyOnly;
    // The inner parentheses make the argument an expression, so the line cannot be parsed as a
    // function declaration. The set has no triangles, yet its presence is enough for the export
    // without B-Rep.
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aPolyOnly.AddRoot (velto::ModelData_Part (velto::ModelData_PolyRepresentation (aSet), velto::Base_UTF16String ("poly")));
    EXPECT_TRUE (anExporter.CanExport (aPolyOnly, false));
    EXPECT_FALSE (anExporter.CanExport (aPolyOnly, true));

    // The polygonal part stays in the model, so one part with a B-Rep is enough to pass; not all
    // parts need one.
    aPolyOnly.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()),
                                              velto::Base_UTF16String ("brep")));
    EXPECT_TRUE (velto::TornavellLib_Exporter::HasBRepRep (aPolyOnly));
    EXPECT_TRUE (anExporter.CanExport (aPolyOnly, true));
}
