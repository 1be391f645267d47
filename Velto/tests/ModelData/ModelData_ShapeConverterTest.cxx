/*
 * Sends a 1 x 2 x 3 box from the kernel into a model and back, checking that both the whole model
 * and the single element returned by Add convert to shapes with six faces.
 */
#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <gtest/gtest.h>

using namespace velto;

TEST (ModelData_ShapeConverterTest, RoundTripThroughModel)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 2, 3).Shape();
    EXPECT_EQ (ModelData_ShapeConverter::Convert (aBox).Type(), ModelData_ST_Solid);

    ModelData_Model aModel ("model");
    const ModelData_SceneGraphElement anElement = ModelData_ShapeConverter::Add (aBox, aModel, false);
    EXPECT_FALSE (anElement.IsNull());
    EXPECT_FALSE (aModel.IsEmpty());

    const TopoDS_Shape aBack = ModelData_ShapeConverter::Convert (aModel);
    // The map keeps one entry per distinct face, so a face merely referenced twice would not raise
    // the count.
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aBack, TopAbs_FACE, aFaces);
    EXPECT_EQ (aFaces.Extent(), 6);

    TopTools_IndexedMapOfShape anElementFaces;
    TopExp::MapShapes (ModelData_ShapeConverter::Convert (anElement), TopAbs_FACE, anElementFaces);
    EXPECT_EQ (anElementFaces.Extent(), 6);
}
