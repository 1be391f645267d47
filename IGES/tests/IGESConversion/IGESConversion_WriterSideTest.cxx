// What the IGES writer takes from this library: the model filler's numbers,
// switches and subfigure depths, and the attribute export of colours,
// layers, names and properties.

#include <Velto/tests/common/VeltoTest.hxx>

#include <IGES_WriterParameters.hxx>
#include <IGESBase_AttributeHelper.hxx>
#include <IGESBase_Model.hxx>
#include <IGESBase_ModelFiller.hxx>
#include <IGESWGTopo_SharedGeneratorContext.hxx>

#include <IGESSchema_BSplineSurface.hxx>
#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_Face.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_SingularSubfigureInstance.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>

namespace IGESConversion_WriterSideTestLocal {

namespace vi = velto::internal;

TEST (IGESConversion_ModelFiller, NumbersSwitchesAndDepths)
{
    boost::intrusive_ptr<vi::IGESSchema_Face>           aFace (new vi::IGESSchema_Face());
    boost::intrusive_ptr<vi::IGESSchema_BSplineSurface> aSurface (new vi::IGESSchema_BSplineSurface());
    aFace->surface = aSurface;
    vi::IGESBase_ModelFiller aFiller;
    aFace->Accept (aFiller, true);
    aFace->Accept (aFiller, true);
    const vi::IGESBase_Model& aModel = *aFiller.Model();
    EXPECT_EQ (aModel.Size(), 2u);
    EXPECT_EQ (aModel.FindNumber (aFace.get()), 1u);
    EXPECT_EQ (aModel.FindNumber (aSurface.get()), 3u);
    EXPECT_EQ (aSurface->status.ToUInt() / 10000 % 100, 1u);
    // The face, met at the top, keeps its own class's switch.
    EXPECT_EQ (aFace->status.ToUInt(), vi::IGESSchema_Face().status.ToUInt());

    // Definition A places definition B, which holds a line: depths 1 and 0.
    boost::intrusive_ptr<vi::IGESSchema_SubfigureDefinition>       aB (new vi::IGESSchema_SubfigureDefinition());
    boost::intrusive_ptr<vi::IGESSchema_SubfigureDefinition>       anA (new vi::IGESSchema_SubfigureDefinition());
    boost::intrusive_ptr<vi::IGESSchema_SingularSubfigureInstance> anInstance (new vi::IGESSchema_SingularSubfigureInstance());
    aB->entities = { vi::IGESSchema_EntityPtr (new vi::IGESSchema_Line()) };
    anInstance->definition = aB;
    anA->entities = { anInstance };
    vi::IGESBase_ModelFiller aSecond;
    anA->Accept (aSecond, true);
    EXPECT_EQ (anA->depth, 1);
    EXPECT_EQ (aB->depth, 0);
    EXPECT_EQ (aSecond.Model()->Size(), 4u);
}

TEST (IGESConversion_AttributeHelper, ColoursLayersAndProperties)
{
    using H = vi::IGESBase_AttributeHelper;
    auto aNumber = [] (const vi::IGESSchema_BaseEntity::ColorType& theColor) {
        const unsigned long* aValue = boost::get<unsigned long> (&theColor);
        return aValue ? static_cast<long> (*aValue) : -1l;
    };
    EXPECT_EQ (aNumber (H::ConvertColor (velto::ModelData_Appearance (velto::ModelData_Color (1.f, 0.f, 0.f, 0.5f)))), 2);
    EXPECT_EQ (aNumber (H::ConvertColor (velto::ModelData_Appearance (velto::ModelData_Color (1.f - 1e-8f, 0.f, 0.f, 1.f)))), 2);
    EXPECT_EQ (aNumber (H::ConvertColor (velto::ModelData_Appearance())), 0);
    const vi::IGESSchema_BaseEntity::ColorType aGrey =
        H::ConvertColor (velto::ModelData_Appearance (velto::ModelData_Color (0.5f, 0.5f, 0.5f, 1.f)));
    const boost::intrusive_ptr<vi::IGESSchema_ColorDefinition>* aDefinition =
        boost::get<boost::intrusive_ptr<vi::IGESSchema_ColorDefinition> > (&aGrey);
    ASSERT_TRUE (aDefinition && *aDefinition);
    EXPECT_EQ ((*aDefinition)->components, (std::array<double, 3> { 50., 50., 50. }));

    // A part in one layer with a property; layers mode 0 then 1.
    velto::ModelData_Part aPart (velto::Base_UTF16String ("part"));
    aPart.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (0.f, 0.f, 1.f, 1.f)));
    velto::ModelData_Layer aLayer (velto::Base_UTF16String ("Pipes"));
    aLayer.Add (aPart);
    velto::ModelData_PropertyTable aTable;
    aTable.Add (velto::Base_UTF16String ("Mass"), 2.5);
    aPart.AddProperties (aTable);
    for (int aMode : { 0, 1 }) {
        velto::IGES_WriterParameters aParameters;
        static_cast<vi::IGES_WriterParametersImpl&> (*aParameters.Impl()).myLayersMode = aMode;
        vi::IGESWGTopo_SharedGeneratorContext aShared (aParameters);
        boost::intrusive_ptr<vi::IGESSchema_GenericData> aLayerEntity (new vi::IGESSchema_GenericData());
        aLayerEntity->level = 1;
        aShared.Layers.emplace ("Pipes", aLayerEntity);
        boost::intrusive_ptr<vi::IGESSchema_Line> aLine (new vi::IGESSchema_Line());
        H::ConvertAttributes (aPart, *aLine, aShared);
        EXPECT_EQ (aNumber (aLine->color), 4);
        EXPECT_EQ (aLine->level, 1);
        ASSERT_EQ (aLine->properties.size(), aMode == 0 ? 1u : 2u);
        EXPECT_EQ (aLine->properties.front()->name, "Mass");
        if (aMode == 1) {
            EXPECT_EQ (aLine->properties.back(), aLayerEntity);
        }
    }
}

} // namespace IGESConversion_WriterSideTestLocal
