// The VRML reader on the texts its fuzz targets found faults with: each read
// ends with a result (true or false), never a crash, and what is read is
// what the text says.

#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Model.hxx>
#include <VRML_Reader.hxx>

#include <MeshTestSummary.hxx>
#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string VRML_ReaderHostileTest_Write (const std::string& theName, const std::string& theText)
{
    const std::string aPath = (std::filesystem::path (VeltoTest::TempDir()) / theName).string();
    MeshTest::WriteText (aPath, theText);
    return aPath;
}

} // namespace

// Primitives are meshed through the kit's mesher; a shared box is meshed
// once and placed twice.
TEST (VRML_ReaderHostileTest, PrimitivesBecomeTriangles)
{
    const std::string aPath = VRML_ReaderHostileTest_Write (
        "primitives.wrl", "#VRML V2.0 utf8\n"
                          "Transform { translation 1 0 0 children Shape { geometry DEF B Box { size 2 2 2 } } }\n"
                          "Shape { geometry USE B }\n"
                          "Transform { translation 0 0 3 children Shape { geometry Sphere { radius 0.5 } } }\n"
                          "Shape { geometry Cylinder { radius 0.25 height 1 } }\n"
                          "Shape { geometry Cone { bottomRadius 0.25 height 1 } }\n");
    velto::VRML_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    const MeshTest::Summary aSummary = MeshTest::Summarize (aModel);
    EXPECT_GE (aSummary.myTriangles.size(), 5u);
    for (const size_t aCount : aSummary.myTriangles) {
        EXPECT_GE (aCount, 8u);
    }
    velto::ModelData_Box aBox;
    velto::ModelAlgo_BoundingBox::Compute (aModel, aBox, true);
    EXPECT_NEAR (aBox.MinCorner().X(), -1000., 1e-6);
    EXPECT_NEAR (aBox.MaxCorner().X(), 2000., 1e-6);
    EXPECT_NEAR (aBox.MaxCorner().Z(), 3500., 25.);
}
