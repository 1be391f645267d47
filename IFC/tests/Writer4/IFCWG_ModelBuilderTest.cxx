// The writer's model builder: the entities reachable from its roots numbered
// once each in walk order, typed values left inline, and the GlobalIds of
// every IfcRoot valid (compressed 128-bit UUIDs), unique and, when asked,
// the same in two builds.

#include <IFC4Test.hxx>

#include <IFC4Schema_IfcBuilding.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcGeometricRepresentationContext.hxx>
#include <IFC4Schema_IfcLabelEntity.hxx>
#include <IFC4Schema_IfcPolyline.hxx>
#include <IFC4Schema_IfcProject.hxx>
#include <IFC4Schema_IfcPropertySet.hxx>
#include <IFC4Schema_IfcPropertySingleValue.hxx>
#include <IFC4Schema_IfcRelAggregates.hxx>
#include <IFC4Schema_IfcShapeRepresentation.hxx>
#include <IFCBase_Model.hxx>
#include <IFCModelWG_Helper.hxx>
#include <IFCWG_ModelBuilder.hxx>
#include <IFCWM_Formatter.hxx>
#include <IFC_WriterParameters.hxx>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace IFCWG_ModelBuilderTestLocal {

namespace vi = velto::internal;

template <typename T>
boost::intrusive_ptr<T> Make()
{
    return vi::make_intrusive<T>();
}

//! An aggregation of a project and a building, a shape representation of
//! two polylines sharing a point, and a property set with a label value.
struct Graph
{
    boost::intrusive_ptr<vi::IFC4Schema_IfcRelAggregates>                 Aggregation = Make<vi::IFC4Schema_IfcRelAggregates>();
    boost::intrusive_ptr<vi::IFC4Schema_IfcProject>                       Project = Make<vi::IFC4Schema_IfcProject>();
    boost::intrusive_ptr<vi::IFC4Schema_IfcBuilding>                      Building = Make<vi::IFC4Schema_IfcBuilding>();
    boost::intrusive_ptr<vi::IFC4Schema_IfcGeometricRepresentationContext> Context =
        Make<vi::IFC4Schema_IfcGeometricRepresentationContext>();
    boost::intrusive_ptr<vi::IFC4Schema_IfcShapeRepresentation> Representation = Make<vi::IFC4Schema_IfcShapeRepresentation>();
    boost::intrusive_ptr<vi::IFC4Schema_IfcPolyline>            Lines[2] = { Make<vi::IFC4Schema_IfcPolyline>(),
                                                                             Make<vi::IFC4Schema_IfcPolyline>() };
    boost::intrusive_ptr<vi::IFC4Schema_IfcCartesianPoint>      Points[3] = { Make<vi::IFC4Schema_IfcCartesianPoint>(),
                                                                              Make<vi::IFC4Schema_IfcCartesianPoint>(),
                                                                              Make<vi::IFC4Schema_IfcCartesianPoint>() };
    boost::intrusive_ptr<vi::IFC4Schema_IfcPropertySet>         Set = Make<vi::IFC4Schema_IfcPropertySet>();
    boost::intrusive_ptr<vi::IFC4Schema_IfcPropertySingleValue> Property = Make<vi::IFC4Schema_IfcPropertySingleValue>();
    boost::intrusive_ptr<vi::IFC4Schema_IfcLabelEntity>         Label;
    vi::IFCWG_ModelBuilder                                      Builder;

    Graph()
    {
        Aggregation->RelatingObject = Project;
        Aggregation->RelatedObjects.push_back (Building);
        Project->RepresentationContexts.emplace();
        Project->RepresentationContexts->push_back (Context);
        Project->GlobalId = "0000000000000000000000";
        Representation->ContextOfItems = Context;
        for (int i = 0; i < 3; ++i) {
            Points[i]->Coordinates = { double (i), 0., 0. };
        }
        Lines[0]->Points = { Points[0], Points[1] };
        Lines[1]->Points = { Points[0], Points[2] };
        Representation->Items = { Lines[0], Lines[1] };
        Label = IFC4Test::Value<vi::IFC4Schema_IfcLabelEntity> (vi::IFC4Schema_String ("l"));
        Property->NominalValue = IFC4Test::Select<vi::IFC4Schema_IfcValue> (Label);
        Set->HasProperties.push_back (Property);
        // A root twice, and an entity both a root and reachable from one.
        Builder.AddRoot (Aggregation);
        Builder.AddRoot (Representation);
        Builder.AddRoot (Aggregation);
        Builder.AddRoot (Points[2]);
        Builder.AddRoot (Set);
    }

    //! The GlobalIds of the IfcRoot entities, by object.
    std::map<const void*, std::string> Ids() const
    {
        return { { Aggregation.get(), Aggregation->GlobalId.c_str() },
                 { Project.get(), Project->GlobalId.c_str() },
                 { Building.get(), Building->GlobalId.c_str() },
                 { Set.get(), Set->GlobalId.c_str() } };
    }
};

} // namespace IFCWG_ModelBuilderTestLocal

namespace IFCWGMB = IFCWG_ModelBuilderTestLocal;
namespace vi = velto::internal;

TEST (IFCWG_ModelBuilder, NumbersEveryReachableEntityOnceInWalkOrder)
{
    IFCWGMB::Graph aGraph;
    const std::shared_ptr<vi::IFCBase_Model> aModel = aGraph.Builder.Build();
    // Twelve entities; the typed label stays inline.
    EXPECT_EQ (aModel->Size(), 12u);
    EXPECT_EQ (aModel->FindNumber (aGraph.Label.get()), 0u);
    const auto aNumber = [&] (const vi::P21Schema_BaseEntity* theEntity) { return aModel->FindNumber (theEntity); };
    EXPECT_EQ (aNumber (aGraph.Aggregation.get()), 1u);
    EXPECT_EQ (aNumber (aGraph.Project.get()), 2u);
    // The context hangs on the project's own class, the building on the
    // aggregation's: both after their holder.
    EXPECT_LT (aNumber (aGraph.Project.get()), aNumber (aGraph.Context.get()));
    EXPECT_LT (aNumber (aGraph.Context.get()), aNumber (aGraph.Building.get()));
    // A representation after its context and items (held by its root-most
    // class); a polyline before its points and a set before its properties
    // (held by their own classes); the shared point keeps its first number.
    for (const auto& aLine : aGraph.Lines) {
        EXPECT_LT (aNumber (aLine.get()), aNumber (aGraph.Representation.get()));
    }
    EXPECT_LT (aNumber (aGraph.Lines[0].get()), aNumber (aGraph.Points[0].get()));
    EXPECT_LT (aNumber (aGraph.Points[1].get()), aNumber (aGraph.Lines[1].get()));
    EXPECT_LT (aNumber (aGraph.Lines[1].get()), aNumber (aGraph.Points[2].get()));
    EXPECT_EQ (aNumber (aGraph.Set.get()), 11u);
    EXPECT_EQ (aNumber (aGraph.Property.get()), 12u);

    // Each build numbers alike; the roots of a file come first in it.
    const std::shared_ptr<vi::IFCBase_Model> anOther = aGraph.Builder.Build();
    for (const vi::P21Base_Model::Entry& anEntry : *aModel) {
        EXPECT_EQ (anOther->FindNumber (anEntry.Entity.get()), anEntry.Number);
    }
    std::ostringstream aText;
    ASSERT_TRUE (vi::IFCWM_Formatter ((velto::IFC_WriterParameters())).Format (*aModel, aText));
    EXPECT_NE (aText.str().find ("#1=IFCRELAGGREGATES('"), std::string::npos) << aText.str();
    EXPECT_NE (aText.str().find ("#12=IFCPROPERTYSINGLEVALUE('',$,IFCLABEL('l'),$)"), std::string::npos) << aText.str();

    EXPECT_EQ (vi::IFCWG_ModelBuilder().Build()->Size(), 0u);
}

TEST (IFCWG_ModelBuilder, GlobalIdsAreCompressedUuidsUniqueInAFile)
{
    IFCWGMB::Graph aGraph;
    std::map<const void*, std::string> aBuilds[4];
    for (int i = 0; i < 4; ++i) {
        aGraph.Builder.Build (i >= 2);
        aBuilds[i] = aGraph.Ids();
        std::set<std::string> aSeen;
        for (const auto& anId : aBuilds[i]) {
            boost::uuids::uuid aUuid;
            ASSERT_TRUE (vi::IFCModelWG_Helper::DecodeGUID (anId.second, aUuid)) << anId.second;
            EXPECT_EQ (vi::IFCModelWG_Helper::EncodeGUID (aUuid), anId.second);
            // Random ids are version 4, ids of a deterministic write version 5.
            EXPECT_EQ (aUuid.version(), i >= 2 ? 5 : 4) << anId.second;
            EXPECT_TRUE (aSeen.insert (anId.second).second) << anId.second;
        }
    }
    // The id set before is replaced; random ids change from build to build,
    // deterministic ones stay.
    EXPECT_NE (aBuilds[0].at (aGraph.Project.get()), "0000000000000000000000");
    for (const auto& anId : aBuilds[0]) {
        EXPECT_NE (anId.second, aBuilds[1].at (anId.first));
    }
    EXPECT_EQ (aBuilds[2], aBuilds[3]);
    EXPECT_EQ (vi::IFCModelWG_Helper::CreateGUID (7), vi::IFCModelWG_Helper::CreateGUID (7));
    EXPECT_NE (vi::IFCModelWG_Helper::CreateGUID (7), vi::IFCModelWG_Helper::CreateGUID (7, 1));
}

TEST (IFCModelWG_Helper, GlobalIdTexts)
{
    struct Case
    {
        std::string Text;
        bool        IsValid;
    };
    const Case aCases[] = {
        { "0000000000000000000000", true },  // the nil UUID
        { "3$$$$$$$$$$$$$$$$$$$$$", true },  // all 128 bits set
        { "1hVkPq_9T0$e7RgJaS3xwZ", true },
        { "4000000000000000000000", false }, // more than 128 bits
        { "000000000000000000000", false },  // 21 characters
        { "00000000000000000000000", false },
        { "00000000000!0000000000", false },
        { std::string ("0000000000\0" "00000000000", 22), false },
    };
    for (const Case& aCase : aCases) {
        boost::uuids::uuid anId;
        EXPECT_EQ (vi::IFCModelWG_Helper::DecodeGUID (aCase.Text, anId), aCase.IsValid) << aCase.Text;
        if (aCase.IsValid) {
            EXPECT_EQ (vi::IFCModelWG_Helper::EncodeGUID (anId), aCase.Text);
        }
    }
    boost::uuids::uuid anId;
    ASSERT_TRUE (vi::IFCModelWG_Helper::DecodeGUID ("3$$$$$$$$$$$$$$$$$$$$$", anId));
    for (const uint8_t aByte : anId.data) {
        EXPECT_EQ (aByte, 0xFF);
    }
    ASSERT_TRUE (vi::IFCModelWG_Helper::DecodeGUID ("0000000000000000000001", anId));
    EXPECT_EQ (anId.data[15], 1);
    ASSERT_TRUE (vi::IFCModelWG_Helper::DecodeGUID ("1000000000000000000000", anId));
    EXPECT_EQ (anId.data[0], 0x40);
}
