// PMI of JT files: the semantic keys of generic entities, and the items,
// saved views and face associations a PMI table provider makes, attached
// to the faces of the part's converted JT B-rep, also from the PMI of an
// assembly whose labels name the part.

#include <JTBRepFixture.hxx>
#include <JTReaderTest.hxx>

#include <JTModelXDEG_AssemblyPMIContext.hxx>
#include <JTModelXDEG_BRepRepresentationProvider.hxx>
#include <JTModelXDEG_LSGConverterContext.hxx>
#include <JTModelXDEG_PMISemanticAttributeCollector.hxx>
#include <JTModelXDEG_PMITableProvider.hxx>
#include <JTModelXDEG_PartPMIContext.hxx>

#include <JTBase_Tools.hxx>
#include <JTDS_JTBRepSegment.hxx>
#include <JTDS_PMIDataSegment.hxx>
#include <JTE_PMITableMetaDataElement.hxx>

#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PMIAngleUnitAttribute.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIDatumComponent.hxx>
#include <ModelData_PMIDatumRefAttribute.hxx>
#include <ModelData_PMIDatumTargetAttribute.hxx>
#include <ModelData_PMIDimensionComponent.hxx>
#include <ModelData_PMIGeometricToleranceComponent.hxx>
#include <ModelData_PMILengthUnitAttribute.hxx>
#include <ModelData_PMIModifierAttribute.hxx>
#include <ModelData_PMIPlusMinusBoundsAttribute.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMITableImpl.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <map>

using namespace velto;
using namespace velto::internal;

namespace {

//! The component of a property list as text: kind and value, then the
//! attributes in order.
std::string Semantics (ModelData_PMIType theType, const std::vector<std::pair<std::string, std::string>>& theProperties)
{
    ModelData_PropertyTable aTable;
    for (const auto& aProperty : theProperties) {
        aTable.Add (Base_UTF16String (aProperty.first.c_str()), Base_UTF16String (aProperty.second.c_str()));
    }
    JTModelXDEG_PMISemanticAttributeCollector aCollector (theType);
    aTable.Accept (aCollector);
    const ModelData_PMISemanticElementComponent aComponent = aCollector.Component();
    if (aComponent.IsNull()) {
        return "none";
    }
    std::string aText;
    if (aComponent.TypeId() == ModelData_PMIDimensionComponent::GetTypeId()) {
        aText = "dimension " + JTReaderTest::Number (static_cast<const ModelData_PMIDimensionComponent&> (aComponent).NominalValue(), 9);
    } else if (aComponent.TypeId() == ModelData_PMIGeometricToleranceComponent::GetTypeId()) {
        aText = "tolerance " + JTReaderTest::Number (static_cast<const ModelData_PMIGeometricToleranceComponent&> (aComponent).Magnitude(), 9);
    } else {
        aText = "datum " + JTReaderTest::Text (static_cast<const ModelData_PMIDatumComponent&> (aComponent).Label());
    }
    for (ModelData_PMISemanticElementComponent::AttributeIterator anIt (aComponent); anIt.HasNext();) {
        const ModelData_PMISemanticAttribute& a = anIt.Next();
        if (a.TypeId() == ModelData_PMIModifierAttribute::GetTypeId()) {
            aText += "; modifier " + JTReaderTest::Text (static_cast<const ModelData_PMIModifierAttribute&> (a).Modifier());
        } else if (a.TypeId() == ModelData_PMIDatumRefAttribute::GetTypeId()) {
            const auto& r = static_cast<const ModelData_PMIDatumRefAttribute&> (a);
            aText += "; ref " + std::to_string (r.Precedence()) + " " + JTReaderTest::Text (r.TargetLabel());
        } else if (a.TypeId() == ModelData_PMIPlusMinusBoundsAttribute::GetTypeId()) {
            const auto& b = static_cast<const ModelData_PMIPlusMinusBoundsAttribute&> (a);
            aText += "; bounds " + JTReaderTest::Number (b.UpperBound()) + " " + JTReaderTest::Number (b.LowerBound());
        } else if (a.TypeId() == ModelData_PMILengthUnitAttribute::GetTypeId()) {
            aText += "; length unit";
        } else if (a.TypeId() == ModelData_PMIAngleUnitAttribute::GetTypeId()) {
            aText += "; degrees";
        } else if (a.TypeId() == ModelData_PMIDatumTargetAttribute::GetTypeId()) {
            aText += "; target";
        }
    }
    return aText;
}

//! A box as JT B-rep whose faces carry the tags 100, 101, ... in a segment.
opencascade::handle<JTDS_JTBRepSegment> PMITest_Box()
{
    TopoDS_Shape                           aBox  = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    opencascade::handle<JTE_JTBRepElement> aBRep = JTBRepFixture::Element (aBox);
    std::vector<int64_t>                   aTags;
    for (int i = 0; i < aBRep->TopologicalCounts.Faces; ++i) {
        aTags.push_back (100 + i);
    }
    aBRep->CADTags.SetData (aTags);
    opencascade::handle<JTDS_JTBRepSegment> aSegment = new JTDS_JTBRepSegment (JTBase_Tools::GenerateGUID());
    aSegment->AddElement (aBRep);
    return aSegment;
}

//! A PMI element of dimensions (code 128, value 10) named by theStrings[0]
//! (further names follow), each associated with a face id under a label
//! (string index; -1 for none).
opencascade::handle<JTDS_PMIDataSegment> PMITest_Dimensions (const std::vector<std::string>&        theStrings,
                                                             const std::vector<std::pair<int, int>>& theFacesAndLabels)
{
    opencascade::handle<JTE_PMITableMetaDataElement> aPMI = new JTE_PMITableMetaDataElement (1);
    for (const std::string& aString : theStrings) {
        aPMI->Strings.push_back (TCollection_ExtendedString (aString.c_str()));
    }
    JTE_PMITableMetaDataElement::GenericPMIEntity aDimension;
    aDimension.EntityType        = 128;
    aDimension.Data.NameStringId = 0;
    JTE_PMITableMetaDataElement::PMIProperty_type aValue;
    aValue.Key.Text   = "value";
    aValue.Value.Text = "10";
    aDimension.Properties.push_back (aValue);
    aPMI->GenericEntities = {aDimension};
    for (const std::pair<int, int>& aFace : theFacesAndLabels) {
        JTE_PMITableMetaDataElement::PMIAssociation_type a;
        a.Source        = 18 << 24;
        a.Destination   = (16 << 24) | aFace.first;
        a.LabelStringId = aFace.second;
        aPMI->Associations.push_back (a);
    }
    opencascade::handle<JTDS_PMIDataSegment> aSegment = new JTDS_PMIDataSegment (JTBase_Tools::GenerateGUID());
    aSegment->AddElement (aPMI);
    return aSegment;
}

//! The names of the PMI items on each face of the representation that has
//! any, by face index.
std::map<int, std::string> PMITest_FacePMI (const ModelData_BRepRepresentation& theRep)
{
    std::map<int, std::string> aResult;
    int                        aFaceIndex = 0;
    for (TopExp_Explorer aFaces (theRep.Get().ToOCC(), TopAbs_FACE); aFaces.More(); aFaces.Next(), ++aFaceIndex) {
        ModelData_BRepRepresentation::PMIDataIterator anIt (ModelData_Shape (ModelData_ShapeConverter::Convert (aFaces.Current())), theRep);
        while (anIt.HasNext()) {
            aResult[aFaceIndex] += JTReaderTest::Text (anIt.Next().Name()) + ";";
        }
    }
    return aResult;
}

} // namespace

TEST (JTFile_PMI, SemanticKeys)
{
    struct Case
    {
        ModelData_PMIType                                 Type;
        std::vector<std::pair<std::string, std::string>> Properties;
        std::string                                       Expected;
    } THE_CASES[] = {
        {ModelData_PMIT_Dimension, {{"value", "25.4"}, {"angleFormat", "1"}}, "dimension 0.423333333; degrees"},
        {ModelData_PMIT_Weld, {{"value", "3"}}, "none"},
        {ModelData_PMIT_Weld, {{"units", "2"}}, "none"},
        {ModelData_PMIT_FeatureControlFrame,
         {{"ToleranceCompartment[0].value", "0.05"}, {"ToleranceCompartment[0].PrimaryDatum", "A"}, {"ToleranceCompartment[0].SecondaryDatum", "B"}},
         "tolerance 0.05; ref 1 A; ref 2 B"},
        {ModelData_PMIT_FeatureControlFrame, {{"ToleranceCompartment[0].value", "1"}, {"ToleranceCompartment[0].PrimaryDatum", ""}}, "tolerance 1"},
        {ModelData_PMIT_FeatureControlFrame,
         {{"ToleranceCompartment[0].value", "1"}, {"ToleranceCompartment[1].modifier", "1"}, {"ToleranceCompartment[2].modifier", "7"}},
         "tolerance 1; modifier mmc; modifier 7"},
        {ModelData_PMIT_Dimension, {{"value", "5"}, {"upperDelta", "0.1"}, {"lowerDelta", "-0.1"}}, "dimension 5; bounds 0.1 -0.1"},
        {ModelData_PMIT_Dimension, {{"value", "5"}, {"value       ", "7"}, {"units", "2"}}, "dimension 5; length unit"},
        {ModelData_PMIT_Datum, {{"label", "D"}, {"index", "3"}}, "datum D; target"},
        {ModelData_PMIT_Note, {{"label", "D"}, {"index", "3"}}, "datum D"},
        {ModelData_PMIT_Dimension, {{"value", "5"}, {"label", "E"}}, "datum E"},
        {ModelData_PMIT_Note, {{"value", "10"}}, "none"},
    };
    for (const Case& aCase : THE_CASES) {
        EXPECT_EQ (aCase.Expected, Semantics (aCase.Type, aCase.Properties));
    }
}

TEST (JTFile_PMI, ItemsViewsAndFaceAssociations)
{
    // a box as JT B-rep whose faces carry the tags 100, 101, ...; a PMI
    // element with a dimension (code 128) associated with the face tagged
    // 102 (through the element's tag list) and with the id 104, a note in a
    // model view
    opencascade::handle<JTE_PMITableMetaDataElement> aPMI = new JTE_PMITableMetaDataElement (1);
    aPMI->Strings = {"dim", "note", "view", "label"};
    JTE_PMITableMetaDataElement::GenericPMIEntity aDimension;
    aDimension.EntityType        = 128;
    aDimension.Data.NameStringId = 0;
    JTE_PMITableMetaDataElement::PMIProperty_type aValue;
    aValue.Key.Text   = "value";
    aValue.Value.Text = "10";
    aDimension.Properties.push_back (aValue);
    JTE_PMITableMetaDataElement::GenericPMIEntity aNote;
    aNote.EntityType        = 256;
    aNote.Data.NameStringId = 1;
    aNote.Properties.push_back (aValue);
    aPMI->GenericEntities = {aDimension, aNote};
    JTE_PMITableMetaDataElement::ModelView aView;
    aView.NameStringId = 2;
    aView.EyeDirection = {0.f, 1.f, 0.f};
    aView.EyePosition  = {0.f, 1.f, 2.f};
    aPMI->ModelViews   = {aView};
    auto anAssociation = [] (int theSource, int theDestination) {
        JTE_PMITableMetaDataElement::PMIAssociation_type a;
        a.Source        = theSource;
        a.Destination   = theDestination;
        a.LabelStringId = 3;
        return a;
    };
    aPMI->Associations = {anAssociation (18 << 24, static_cast<int> (0x80000000u | (16u << 24) | 0u)), anAssociation (18 << 24, (16 << 24) | 104),
                          anAssociation ((18 << 24) | 1, 17 << 24)};
    // the CAD tag list of the PMI element: tag 102 at index 0
    aPMI->CADTags.Tags.SetData ({102});
    aPMI->CADTags.EntityIds = {0};

    opencascade::handle<JTDS_PMIDataSegment> aPMISegment = new JTDS_PMIDataSegment (JTBase_Tools::GenerateGUID());
    aPMISegment->AddElement (aPMI);
    JT_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = false;
    const std::shared_ptr<JTModelXDEG_PMITableProvider> aTableProvider =
        std::make_shared<JTModelXDEG_PMITableProvider> (aPMISegment, aParameters, nullptr, 1000.);
    ASSERT_TRUE (aTableProvider->HasAssociations());
    ModelData_PMITable aTable;
    aTable.AddProvider (aTableProvider);
    const std::shared_ptr<JTModelXDEG_PartPMIContext> aContext = aTableProvider->CreatePMIContext (aTable);

    ModelData_AppearanceRepository         aRepository;
    JTModelXDEG_BRepRepresentationProvider aProvider ({PMITest_Box()}, "box", aParameters, nullptr, aRepository);
    aProvider.SetPMIContext (aContext);
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    Base_ProgressStatus          aStatus;
    aProvider.Feed (aRep, aStatus);

    // the table: the dimension with its semantics; the note has neither
    // graphics nor semantics and stays out; one view, its eye scaled by the
    // unit factor
    EXPECT_EQ (1u, aTable.NumberOfPMIData());
    ASSERT_EQ (1u, aTable.NumberOfSavedViews());
    ModelData_PMITable::SavedViewIterator aViews (aTable);
    const ModelData_PMISavedView&         aSaved = aViews.Next();
    EXPECT_NEAR (2000., aSaved.Camera().Location().Z(), 1e-9);
    EXPECT_NEAR (1., std::abs (aSaved.Camera().UpDirection().Z()), 1e-9) << "looking along y, the up direction falls back";
    // the dimension sits on the faces tagged 102 and 104
    EXPECT_EQ ((std::map<int, std::string> {{2, "dim;"}, {4, "dim;"}}), PMITest_FacePMI (aRep));
    EXPECT_EQ (2u, aContext->NumberOfAssociations());
}

TEST (JTFile_PMI, AssemblyPMIReachesThePartsItsLabelsName)
{
    // labels: a path, backslash and zero, the part name, ".part;", a number
    const struct
    {
        const char* Label;
        bool        IsPart;
        const char* Name;
    } THE_LABELS[] = {
        {"root/sub\\0bracket.part;3", true, "bracket"},
        {"bracket.part;3", true, "bracket"},
        {"a\\0b\\0nut.part;1", true, "nut"},
        {"x.part;1\\0bolt.part;2", true, "bolt"},
        {"bracket.asm;1", false, ""},
        {"\\0.part;1", true, ""},
    };
    for (const auto& aCase : THE_LABELS) {
        TCollection_ExtendedString aName ("unchanged");
        EXPECT_EQ (aCase.IsPart, JTModelXDEG_AssemblyPMIContext::IsPartName (TCollection_ExtendedString (aCase.Label), aName)) << aCase.Label;
        EXPECT_EQ (aCase.IsPart ? aCase.Name : "unchanged", JTReaderTest::Text (Base_UTF16String (aName))) << aCase.Label;
    }

    // An assembly's PMI: "adim" on face id 102 of the part bracket, on face
    // 103 under a label naming an assembly (ignored), on face 104 of the part
    // nut; the part bracket's own PMI: "pdim" on face 101.
    JT_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = false;
    for (const bool hasPartPMI : {false, true}) {
        // (fed segments are discarded: each pass makes its own)
        const opencascade::handle<JTDS_PMIDataSegment> anAssemblySegment =
            PMITest_Dimensions ({"adim", "top\\0bracket.part;3", "bracket.asm;1", "nut.part;1"}, {{102, 1}, {103, 2}, {104, 3}});
        const opencascade::handle<JTDS_PMIDataSegment> aPartSegment = PMITest_Dimensions ({"pdim"}, {{101, -1}});
        const auto aContext = std::make_shared<JTModelXDEG_LSGConverterContext> (TCollection_ExtendedString(), nullptr, aParameters, nullptr, 1., nullptr);
        const auto anAssemblyProvider = std::make_shared<JTModelXDEG_PMITableProvider> (anAssemblySegment, aParameters, nullptr, 1.);
        ModelData_PMITable anAssemblyTable;
        anAssemblyTable.AddProvider (anAssemblyProvider);
        ASSERT_TRUE (anAssemblyProvider->HasAssociations());
        // each part name of the strings gets a context of its own
        EXPECT_EQ (2u, anAssemblyProvider->PopulatePMIContextMap (anAssemblyTable, aContext));
        const std::shared_ptr<JTModelXDEG_PartPMIContext> aBracket = aContext->FindPMIContext ("bracket");
        ASSERT_TRUE (aBracket);
        ASSERT_TRUE (aContext->FindPMIContext ("nut"));
        EXPECT_FALSE (aContext->FindPMIContext ("top"));

        // the part's own table joins the context the assembly made for it
        ModelData_PMITable aPartTable;
        if (hasPartPMI) {
            const auto aPartProvider = std::make_shared<JTModelXDEG_PMITableProvider> (aPartSegment, aParameters, nullptr, 1.);
            aPartTable.AddProvider (aPartProvider);
            aPartProvider->SetPMIContext (aBracket);
            aBracket->AddPartPMITable (aPartTable);
        }
        ModelData_AppearanceRepository         aRepository;
        JTModelXDEG_BRepRepresentationProvider aProvider ({PMITest_Box()}, "bracket", aParameters, nullptr, aRepository);
        aProvider.SetPMIContext (aBracket);
        ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
        Base_ProgressStatus          aStatus;
        aProvider.Feed (aRep, aStatus);

        // building the part's B-rep fed the assembly's table (and the
        // part's): the face tagged 102 has the assembly's item, 101 the part's
        std::map<int, std::string> anExpected = {{2, "adim;"}};
        if (hasPartPMI) {
            anExpected[1] = "pdim;";
        }
        EXPECT_EQ (anExpected, PMITest_FacePMI (aRep)) << hasPartPMI;
        EXPECT_EQ (hasPartPMI ? 2u : 1u, aBracket->NumberOfAssociations()) << hasPartPMI;
        EXPECT_EQ (1u, aContext->FindPMIContext ("nut")->NumberOfAssociations()) << hasPartPMI;
        EXPECT_EQ (1u, anAssemblyTable.NumberOfPMIData());
    }
}
