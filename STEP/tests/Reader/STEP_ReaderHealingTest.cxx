// Solids healed on reading: a quarter ball whose sphere face runs over a pole
// of its sphere, as CAD systems write it (edges with 3D curves only, no
// degenerated edge at the pole), stays a valid solid of three faces with the
// ball's volume, on one thread and on eight, and again after STEP to STEP.

#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <STEP_Reader.hxx>
#include <STEP_Writer.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <tbb/task_arena.h>

#include <cmath>
#include <fstream>
#include <string>

namespace STEP_ReaderHealingTestLocal {

//! The quarter (y >= 0, z <= 0) of a ball of radius 10: the sphere face
//! bounded by the half equator and the half circle over the pole (0, 0, -10)
//! in y = 0, closed by two planar half discs. theAxis and theXDir are the
//! sphere's axis and reference direction, as STEP lists them ("0.,0.,-1.").
std::string QuarterBall (const std::string& theAxis, const std::string& theXDir)
{
    // Both circle edges run from (10,0,0) to (-10,0,0): #112 through (0,10,0), as its axis is +Z,
    // and #123 through (0,0,-10), as its axis is +Y. The pole is thus the middle of #123, with no
    // vertex there. The line #132 closes both half discs. Each of the three edges is used twice,
    // once .T. and once .F., which keeps the shell closed and consistently oriented; changing one
    // ORIENTED_EDGE means changing its partner. The planes face +Z and -Y, away from the ball's
    // material.
    return "ISO-10303-21;\n"
           "HEADER;\n"
           "FILE_DESCRIPTION(('quarter ball'),'2;1');\n"
           "FILE_NAME('quarter_ball.step','2024-01-01T00:00:00',(''),(''),'','','');\n"
           "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\n"
           "ENDSEC;\n"
           "DATA;\n"
           "#1=APPLICATION_CONTEXT('automotive design');\n"
           "#2=APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,#1);\n"
           "#3=PRODUCT_CONTEXT('',#1,'mechanical');\n"
           "#4=PRODUCT('ball','ball','',(#3));\n"
           "#5=PRODUCT_DEFINITION_FORMATION('','',#4);\n"
           "#6=PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design');\n"
           "#7=PRODUCT_DEFINITION('design','',#5,#6);\n"
           "#8=PRODUCT_DEFINITION_SHAPE('','',#7);\n"
           "#9=SHAPE_DEFINITION_REPRESENTATION(#8,#10);\n"
           "#10=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#11,#20),#90);\n"
           "#11=AXIS2_PLACEMENT_3D('',#12,#13,#14);\n"
           "#12=CARTESIAN_POINT('',(0.,0.,0.));\n"
           "#13=DIRECTION('',(0.,0.,1.));\n"
           "#14=DIRECTION('',(1.,0.,0.));\n"
           "#20=MANIFOLD_SOLID_BREP('',#21);\n"
           "#21=CLOSED_SHELL('',(#30,#40,#50));\n"
           "#30=ADVANCED_FACE('',(#31),#34,.T.);\n"
           "#31=FACE_OUTER_BOUND('',#32,.T.);\n"
           "#32=EDGE_LOOP('',(#33,#35));\n"
           "#33=ORIENTED_EDGE('',*,*,#123,.T.);\n"
           "#34=SPHERICAL_SURFACE('',#36,10.);\n"
           "#35=ORIENTED_EDGE('',*,*,#112,.F.);\n"
           "#36=AXIS2_PLACEMENT_3D('',#12,#37,#38);\n"
           "#37=DIRECTION('',(" + theAxis + "));\n"
           "#38=DIRECTION('',(" + theXDir + "));\n"
           "#40=ADVANCED_FACE('',(#41),#44,.T.);\n"
           "#41=FACE_OUTER_BOUND('',#42,.T.);\n"
           "#42=EDGE_LOOP('',(#43,#45));\n"
           "#43=ORIENTED_EDGE('',*,*,#112,.T.);\n"
           "#44=PLANE('',#11);\n"
           "#45=ORIENTED_EDGE('',*,*,#132,.T.);\n"
           "#50=ADVANCED_FACE('',(#51),#54,.T.);\n"
           "#51=FACE_OUTER_BOUND('',#52,.T.);\n"
           "#52=EDGE_LOOP('',(#53,#55));\n"
           "#53=ORIENTED_EDGE('',*,*,#123,.F.);\n"
           "#54=PLANE('',#56);\n"
           "#55=ORIENTED_EDGE('',*,*,#132,.F.);\n"
           "#56=AXIS2_PLACEMENT_3D('',#12,#57,#14);\n"
           "#57=DIRECTION('',(0.,-1.,0.));\n"
           "#90=(GEOMETRIC_REPRESENTATION_CONTEXT(3) GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#94))"
           " GLOBAL_UNIT_ASSIGNED_CONTEXT((#91,#92,#93)) REPRESENTATION_CONTEXT('',''));\n"
           "#91=(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.));\n"
           "#92=(NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.));\n"
           "#93=(NAMED_UNIT(*) SI_UNIT($,.STERADIAN.) SOLID_ANGLE_UNIT());\n"
           "#94=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#91,'distance_accuracy_value','');\n"
           "#100=CARTESIAN_POINT('',(10.,0.,0.));\n"
           "#101=VERTEX_POINT('',#100);\n"
           "#102=CARTESIAN_POINT('',(-10.,0.,0.));\n"
           "#103=VERTEX_POINT('',#102);\n"
           "#110=CIRCLE('',#11,10.);\n"
           "#112=EDGE_CURVE('',#101,#103,#110,.T.);\n"
           "#120=CIRCLE('',#121,10.);\n"
           "#121=AXIS2_PLACEMENT_3D('',#12,#122,#14);\n"
           "#122=DIRECTION('',(0.,1.,0.));\n"
           "#123=EDGE_CURVE('',#101,#103,#120,.T.);\n"
           "#130=LINE('',#102,#131);\n"
           "#131=VECTOR('',#14,1.);\n"
           "#132=EDGE_CURVE('',#103,#101,#130,.T.);\n"
           "ENDSEC;\n"
           "END-ISO-10303-21;\n";
}

//! The shape of the file read and healed in an arena of theThreads.
TopoDS_Shape Read (const std::string& thePath, int theThreads)
{
    // Stays null when reading or transfer fails, which ExpectQuarterBall reports; Read itself
    // records no failure.
    TopoDS_Shape aShape;
    // execute returns only once the lambda has finished, so capturing locals by reference holds.
    // Conversion to a shape stays inside as well, so TBB work it starts in this arena keeps to the
    // same thread limit.
    tbb::task_arena (theThreads).execute ([&] {
        velto::STEP_Reader aReader;
        aReader.Parameters().DelayedConversion() = false;
        // The extra parentheses make this an object; without them the line would declare a
        // function named aModel.
        velto::ModelData_Model aModel ((velto::Base_UTF16String()));
        if (aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) && aReader.Transfer (aModel)) {
            aShape = velto::ModelData_ShapeConverter::Convert (aModel);
        }
    });
    return aShape;
}

void ExpectQuarterBall (const TopoDS_Shape& theShape)
{
    // A fatal failure leaves only this function: the calling test goes on with its next thread
    // count or placement.
    ASSERT_FALSE (theShape.IsNull());
    const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (theShape);
    EXPECT_TRUE (aMeasures.IsValid);
    EXPECT_EQ (aMeasures.Solids, 1);
    EXPECT_EQ (aMeasures.Faces, 3);
    // The file has no degenerated edge, so the one counted here was added on the way to the shape.
    // One is right because the face reaches only the pole (0,0,-10); the opposite one, (0,0,10),
    // lies outside z <= 0.
    EXPECT_EQ (VeltoTest::DegeneratedEdgeCount (theShape), 1);
    // A quarter of 4/3 * pi * 10^3 is 1000 * pi / 3, about 1047.2, so the absolute tolerance is
    // about 1e-9 of the volume.
    EXPECT_NEAR (aMeasures.Volume, M_PI * 1000. / 3., 1e-6);
}

TEST (STEP_ReaderHealing, SphereFaceOverAPole)
{
    struct Placement
    {
        const char* Name;
        const char* Axis;
        const char* XDir;
    };
    // The sphere is the same set of points in all three; only its parametrisation changes. With
    // axis -Z the pole on the boundary is at latitude +90 degrees, with +Z at -90. The x direction
    // places the seam: +X puts it on the half of the circle edge from (10,0,0) to the pole, -X on
    // the other half.
    const Placement THE_PLACEMENTS[] = {
        { "axis -Z", "0.,0.,-1.", "1.,0.,0." },
        { "axis -Z, x direction -X", "0.,0.,-1.", "-1.,0.,0." },
        { "axis +Z", "0.,0.,1.", "1.,0.,0." },
    };
    const std::string aDir = VeltoTest::TempDir();
    int aNumber = 0;
    for (const Placement& aPlacement : THE_PLACEMENTS) {
        const std::string aPath = aDir + "/quarter_ball" + std::to_string (++aNumber) + ".step";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Read opens it.
        std::ofstream (aPath, std::ios::binary) << QuarterBall (aPlacement.Axis, aPlacement.XDir);
        for (const int aThreads : { 1, 8 }) {
            SCOPED_TRACE (std::string (aPlacement.Name) + ", threads " + std::to_string (aThreads));
            ExpectQuarterBall (Read (aPath, aThreads));
        }
        SCOPED_TRACE (std::string (aPlacement.Name) + ", STEP to STEP");
        // Unlike the reader in Read, this one keeps its default parameters, so the writer gets a
        // model transferred without DelayedConversion being switched off.
        velto::STEP_Reader aReader;
        velto::ModelData_Model aModel ((velto::Base_UTF16String()));
        // In the test body a failed ASSERT ends the whole test, so the placements after this one
        // are not run.
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
        ASSERT_TRUE (aReader.Transfer (aModel));
        const std::string aCopy = aPath + ".out.step";
        velto::STEP_Writer aWriter;
        ASSERT_TRUE (aWriter.Transfer (aModel));
        ASSERT_TRUE (aWriter.WriteFile (velto::Base_UTF16String (aCopy.c_str())));
        ExpectQuarterBall (Read (aCopy, 8));
    }
}

} // namespace STEP_ReaderHealingTestLocal
