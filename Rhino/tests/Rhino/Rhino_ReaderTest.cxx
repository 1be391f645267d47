#include <RhinoTestSummary.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <gtest/gtest.h>

#include <iostream>

namespace Rhino_ReaderTest {

TEST (Rhino_ReaderTest, Dump)
{
    for (const char* aFile : {"v2_my_trimmed_surface.3dm", "v5_example_file.3dm", "v5_teacup.3dm", "v7_my_brep.3dm",
                              "v7_my_mesh_with_material.3dm", "v8_section_hatch.3dm"}) {
        VeltoTest::LogCapture aLog;
        const RhinoTest::Summary s = RhinoTest::Read (VeltoTest::DataPath (std::string ("3dm/") + aFile));
        std::cout << aFile << " read " << s.IsRead << " transferred " << s.IsTransferred << " parts " << s.Parts.size() << "\n";
        for (const std::string& l : s.Layers) std::cout << "  layer " << l << "\n";
        for (const auto& p : s.Parts) {
            const VeltoTest::ShapeMeasures m = VeltoTest::Measure (p.Shape, 1e-9);
            std::cout << "  part '" << p.Name << "' shape " << !p.Shape.IsNull() << " solids " << m.Solids << " faces " << m.Faces
                      << " vol " << m.Volume << " area " << m.Area << " valid " << m.IsValid << " tri " << p.Triangles << " v "
                      << p.Vertices << " pts " << p.Points << "\n";
        }
        std::cout << aLog.All();
    }
}

} // namespace Rhino_ReaderTest
