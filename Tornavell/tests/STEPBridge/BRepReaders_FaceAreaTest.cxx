// Faces whose trimming the readers must take as the file gives it, each
// cut from a public file of OCCT's test data (github.com/Open-Cascade-SAS/
// OCCT, data/ at 284acce0; LGPL-2.1 with the OCCT exception): the face as
// the converter writes it to .brep, against its area worked out by hand
// and against the kernel's own reading of the same cut.

#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

//! The cylinder face #2634 of step/ec_exhaust-A.stp, with its edges: a
//! whole turn of radius 30 and length 300, whose seam lists the same
//! parameter curve for both its uses (the one at u = 2 pi).
const char THE_BRepReaders_SeamOnce[] = R"(ISO-10303-21;
HEADER;
FILE_DESCRIPTION((''),'2;1');
FILE_NAME('','',(''),(''),'','','');
FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));
ENDSEC;
DATA;
#1=ADVANCED_FACE('',(#2),#15,.T.);
#2=FACE_BOUND('',#3,.T.);
#3=EDGE_LOOP('',(#4,#42,#58,#89));
#4=ORIENTED_EDGE('',*,*,#5,.F.);
#5=EDGE_CURVE('',#6,#6,#8,.T.);
#6=VERTEX_POINT('',#7);
#7=CARTESIAN_POINT('',(-553.5,381.29998779296,-102.5));
#8=SURFACE_CURVE('',#9,(#14,#26),.PCURVE_S2.);
#9=CIRCLE('',#10,30.);
#10=AXIS2_PLACEMENT_3D('',#11,#12,#13);
#11=CARTESIAN_POINT('',(-553.5,381.29998779296,-132.5));
#12=DIRECTION('',(1.,0.,0.));
#13=DIRECTION('',(0.,0.,1.));
#14=PCURVE('',#15,#20);
#15=CYLINDRICAL_SURFACE('',#16,30.);
#16=AXIS2_PLACEMENT_3D('',#17,#18,#19);
#17=CARTESIAN_POINT('',(-853.5,381.29998779296,-132.5));
#18=DIRECTION('',(1.,0.,0.));
#19=DIRECTION('',(0.,0.,1.));
#20=DEFINITIONAL_REPRESENTATION('',(#21),#25);
#21=LINE('',#22,#23);
#22=CARTESIAN_POINT('',(0.,300.));
#23=VECTOR('',#24,1.);
#24=DIRECTION('',(1.,0.));
#25=( GEOMETRIC_REPRESENTATION_CONTEXT(2) PARAMETRIC_REPRESENTATION_CONTEXT() REPRESENTATION_CONTEXT('2D SPACE','' ) );
#26=PCURVE('',#27,#32);
#27=PLANE('',#28);
#28=AXIS2_PLACEMENT_3D('',#29,#30,#31);
#29=CARTESIAN_POINT('',(-553.5,381.29998779296,-132.5));
#30=DIRECTION('',(1.,0.,0.));
#31=DIRECTION('',(0.,0.,1.));
#32=DEFINITIONAL_REPRESENTATION('',(#33),#41);
#33=( BOUNDED_CURVE() B_SPLINE_CURVE(2,(#34,#35,#36,#37, #38,#39,#40),.UNSPECIFIED.,.F.,.F.) B_SPLINE_CURVE_WITH_KNOTS((1,2 ,2,2,2,1),(-2.094395102393,0.,2.094395102393,4.188790204786, 6.28318530718,8.377580409573),.UNSPECIFIED.) CURVE() GEOMETRIC_REPRESENTATION_ITEM() RATIONAL_B_SPLINE_CURVE((1.,0.5,1.,0.5, 1.,0.5,1.)) REPRESENTATION_ITEM('') );
#34=CARTESIAN_POINT('',(30.,0.));
#35=CARTESIAN_POINT('',(30.,51.961524227066));
#36=CARTESIAN_POINT('',(-15.,25.980762113533));
#37=CARTESIAN_POINT('',(-60.,0.));
#38=CARTESIAN_POINT('',(-15.,-25.98076211353));
#39=CARTESIAN_POINT('',(30.,-51.96152422706));
#40=CARTESIAN_POINT('',(30.,0.));
#41=( GEOMETRIC_REPRESENTATION_CONTEXT(2) PARAMETRIC_REPRESENTATION_CONTEXT() REPRESENTATION_CONTEXT('2D SPACE','' ) );
#42=ORIENTED_EDGE('',*,*,#43,.F.);
#43=EDGE_CURVE('',#44,#6,#46,.T.);
#44=VERTEX_POINT('',#45);
#45=CARTESIAN_POINT('',(-853.5,381.29998779296,-102.5));
#46=SEAM_CURVE('',#47,(#51,#51),.PCURVE_S2.);
#47=LINE('',#48,#49);
#48=CARTESIAN_POINT('',(-853.5,381.29998779296,-102.5));
#49=VECTOR('',#50,1.);
#50=DIRECTION('',(1.,0.,0.));
#51=PCURVE('',#15,#52);
#52=DEFINITIONAL_REPRESENTATION('',(#53),#57);
#53=LINE('',#54,#55);
#54=CARTESIAN_POINT('',(6.28318530718,0.));
#55=VECTOR('',#56,1.);
#56=DIRECTION('',(0.,1.));
#57=( GEOMETRIC_REPRESENTATION_CONTEXT(2) PARAMETRIC_REPRESENTATION_CONTEXT() REPRESENTATION_CONTEXT('2D SPACE','' ) );
#58=ORIENTED_EDGE('',*,*,#59,.T.);
#59=EDGE_CURVE('',#44,#44,#60,.T.);
#60=SURFACE_CURVE('',#61,(#66,#73),.PCURVE_S2.);
#61=CIRCLE('',#62,30.);
#62=AXIS2_PLACEMENT_3D('',#63,#64,#65);
#63=CARTESIAN_POINT('',(-853.5,381.29998779296,-132.5));
#64=DIRECTION('',(1.,0.,0.));
#65=DIRECTION('',(0.,0.,1.));
#66=PCURVE('',#15,#67);
#67=DEFINITIONAL_REPRESENTATION('',(#68),#72);
#68=LINE('',#69,#70);
#69=CARTESIAN_POINT('',(0.,0.));
#70=VECTOR('',#71,1.);
#71=DIRECTION('',(1.,0.));
#72=( GEOMETRIC_REPRESENTATION_CONTEXT(2) PARAMETRIC_REPRESENTATION_CONTEXT() REPRESENTATION_CONTEXT('2D SPACE','' ) );
#73=PCURVE('',#74,#79);
#74=PLANE('',#75);
#75=AXIS2_PLACEMENT_3D('',#76,#77,#78);
#76=CARTESIAN_POINT('',(-853.5,381.29998779296,-132.5));
#77=DIRECTION('',(1.,0.,0.));
#78=DIRECTION('',(0.,0.,1.));
#79=DEFINITIONAL_REPRESENTATION('',(#80),#88);
#80=( BOUNDED_CURVE() B_SPLINE_CURVE(2,(#81,#82,#83,#84, #85,#86,#87),.UNSPECIFIED.,.F.,.F.) B_SPLINE_CURVE_WITH_KNOTS((1,2 ,2,2,2,1),(-2.094395102393,0.,2.094395102393,4.188790204786, 6.28318530718,8.377580409573),.UNSPECIFIED.) CURVE() GEOMETRIC_REPRESENTATION_ITEM() RATIONAL_B_SPLINE_CURVE((1.,0.5,1.,0.5, 1.,0.5,1.)) REPRESENTATION_ITEM('') );
#81=CARTESIAN_POINT('',(30.,0.));
#82=CARTESIAN_POINT('',(30.,51.961524227066));
#83=CARTESIAN_POINT('',(-15.,25.980762113533));
#84=CARTESIAN_POINT('',(-60.,0.));
#85=CARTESIAN_POINT('',(-15.,-25.98076211353));
#86=CARTESIAN_POINT('',(30.,-51.96152422706));
#87=CARTESIAN_POINT('',(30.,0.));
#88=( GEOMETRIC_REPRESENTATION_CONTEXT(2) PARAMETRIC_REPRESENTATION_CONTEXT() REPRESENTATION_CONTEXT('2D SPACE','' ) );
#89=ORIENTED_EDGE('',*,*,#43,.T.);
#90=OPEN_SHELL('',(#1));
#91=SHELL_BASED_SURFACE_MODEL('',(#90));
#92=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));
#93=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));
#94=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());
#95=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#92,'distance_accuracy_value','');
#96=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#95))GLOBAL_UNIT_ASSIGNED_CONTEXT((#92,#93,#94))REPRESENTATION_CONTEXT('',''));
#97=CARTESIAN_POINT('',(0.,0.,0.));
#98=AXIS2_PLACEMENT_3D('',#97,$,$);
#99=MANIFOLD_SURFACE_SHAPE_REPRESENTATION('',(#98,#91),#96);
#100=APPLICATION_CONTEXT('automotive design');
#101=PRODUCT_CONTEXT('',#100,'mechanical');
#102=PRODUCT('part','part','',(#101));
#103=PRODUCT_DEFINITION_FORMATION('','',#102);
#104=PRODUCT_DEFINITION_CONTEXT('part definition',#100,'design');
#105=PRODUCT_DEFINITION('design','',#103,#104);
#106=PRODUCT_DEFINITION_SHAPE('','',#105);
#107=SHAPE_DEFINITION_REPRESENTATION(#106,#99);
ENDSEC;
END-ISO-10303-21;
)";

//! The face #5496 of step/trj6_k1-ec-214.stp: the cone frustum swept by
//! the segment from (3.5, 0.15) to (3.6, 0.2) about the x axis, bounded by
//! its two circles and its seam, none with a parameter curve: the circles'
//! projections start on the seam.
const char THE_BRepReaders_TurnOnSeam[] = R"(ISO-10303-21;
HEADER;
FILE_DESCRIPTION((''),'2;1');
FILE_NAME('','',(''),(''),'','','');
FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));
ENDSEC;
DATA;
#1=VERTEX_POINT('',#2);
#2=CARTESIAN_POINT('',(3.5,0.15,0.));
#3=EDGE_CURVE('',#1,#1,#4,.T.);
#4=CIRCLE('',#5,0.15);
#5=AXIS2_PLACEMENT_3D('',#6,#7,#8);
#6=CARTESIAN_POINT('',(3.5,0.,0.));
#7=DIRECTION('',(1.,0.,0.));
#8=DIRECTION('',(-0.,1.,0.));
#9=ADVANCED_FACE('',(#10),#28,.T.);
#10=FACE_BOUND('',#11,.T.);
#11=EDGE_LOOP('',(#12,#13,#20,#27));
#12=ORIENTED_EDGE('',*,*,#3,.T.);
#13=ORIENTED_EDGE('',*,*,#14,.T.);
#14=EDGE_CURVE('',#1,#15,#17,.T.);
#15=VERTEX_POINT('',#16);
#16=CARTESIAN_POINT('',(3.6,0.2,0.));
#17=B_SPLINE_CURVE_WITH_KNOTS('',1,(#18,#19),.UNSPECIFIED.,.F., .F.,(2,2),(0.,1.),.PIECEWISE_BEZIER_KNOTS.);
#18=CARTESIAN_POINT('',(3.5,0.15,0.));
#19=CARTESIAN_POINT('',(3.6,0.2,0.));
#20=ORIENTED_EDGE('',*,*,#21,.F.);
#21=EDGE_CURVE('',#15,#15,#22,.T.);
#22=CIRCLE('',#23,0.2);
#23=AXIS2_PLACEMENT_3D('',#24,#25,#26);
#24=CARTESIAN_POINT('',(3.6,0.,0.));
#25=DIRECTION('',(1.,0.,0.));
#26=DIRECTION('',(-0.,1.,0.));
#27=ORIENTED_EDGE('',*,*,#14,.F.);
#28=SURFACE_OF_REVOLUTION('',#29,#32);
#29=B_SPLINE_CURVE_WITH_KNOTS('',1,(#30,#31),.UNSPECIFIED.,.F., .F.,(2,2),(0.,1.),.PIECEWISE_BEZIER_KNOTS.);
#30=CARTESIAN_POINT('',(3.5,0.15,0.));
#31=CARTESIAN_POINT('',(3.6,0.2,0.));
#32=AXIS1_PLACEMENT('',#33,#34);
#33=CARTESIAN_POINT('',(0.,0.,0.));
#34=DIRECTION('',(1.,0.,0.));
#35=OPEN_SHELL('',(#9));
#36=SHELL_BASED_SURFACE_MODEL('',(#35));
#37=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));
#38=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));
#39=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());
#40=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#37,'distance_accuracy_value','');
#41=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#40))GLOBAL_UNIT_ASSIGNED_CONTEXT((#37,#38,#39))REPRESENTATION_CONTEXT('',''));
#42=CARTESIAN_POINT('',(0.,0.,0.));
#43=AXIS2_PLACEMENT_3D('',#42,$,$);
#44=MANIFOLD_SURFACE_SHAPE_REPRESENTATION('',(#43,#36),#41);
#45=APPLICATION_CONTEXT('automotive design');
#46=PRODUCT_CONTEXT('',#45,'mechanical');
#47=PRODUCT('part','part','',(#46));
#48=PRODUCT_DEFINITION_FORMATION('','',#47);
#49=PRODUCT_DEFINITION_CONTEXT('part definition',#45,'design');
#50=PRODUCT_DEFINITION('design','',#48,#49);
#51=PRODUCT_DEFINITION_SHAPE('','',#50);
#52=SHAPE_DEFINITION_REPRESENTATION(#51,#44);
ENDSEC;
END-ISO-10303-21;
)";

// One row of the table the test loops over. The rows are brace-initialised in place, so the order
// of these fields is part of the contract: a field added or moved here means editing each row with
// it. Both pointers refer to string constants that outlive the test, and the struct owns nothing.
struct BRepReaders_FaceAreaCase
{
    // Also names the input inside the temporary folder and labels failures, so it must be Latin-1,
    // keep its .stp ending and differ from "out.brep", the name the converted shape gets there.
    const char* myName;     //!< the fixture's file name
    // Taken as a NUL-terminated string when it is turned into a QByteArray, so a fixture with an
    // embedded zero byte would be cut short at that byte.
    const char* myText;     //!< the fixture
    // In square millimetres, the fixtures declaring millimetres as their length unit. It counts
    // the trimmed face alone: for the cylinder that is the wall without the two end discs.
    double      myArea;     //!< its faces' area by hand
    // When false, the fixture is still converted and its area checked, but the kernel's direct
    // reading of the STEP text is skipped. That suits a face on which the kernel itself does not
    // arrive at the hand-worked area.
    bool        isKernelOn; //!< whether the kernel reads that area too
};

} // namespace

// Each fixture goes through the converter to a .brep, which the kernel then reads and measures.
// What is at stake is the width of the trimmed region around the axis. For the cylinder, one use
// of the seam has to lie at u = 0 and the other at u = 2 pi, although the file gives 2 pi for
// both: the region is then 2 pi wide and 300 high, and at radius 30 covers 56548.67. With both
// uses left at 2 pi the loop would not close around that region. The frustum needs the same full
// turn, with no parameter curves to say so.
TEST (BRepReaders_FaceAreaTest, TrimmedFacesKeepTheirArea)
{
    // Pi to double precision, without leaning on M_PI, which standard C++ does not define. Its
    // rounding error is many orders below the 1e-7 bound used further down.
    const double               aPi = std::acos (-1.);
    // Areas come from closed formulas, not from a measured run. The cylinder wall is 2 pi r h = 2
    // pi * 30 * 300, about 56548.67. The frustum's side is pi (r1 + r2) s, where the slant s is
    // the length of the swept segment: from (3.5, 0.15) to (3.6, 0.2) it runs 0.1 along the axis
    // and 0.05 outwards, so s is about 0.1118 and the area about 0.12293.
    const BRepReaders_FaceAreaCase THE_CASES[] = {
        { "seam_once.stp", THE_BRepReaders_SeamOnce, 2. * aPi * 30. * 300., true },
        { "turn_on_seam.stp", THE_BRepReaders_TurnOnSeam, aPi * (0.15 + 0.2) * std::hypot (0.1, 0.05), true },
    };
    // The user and the folder are shared by all rows. The folder is deleted with its contents when
    // aDir goes out of scope, so the files can be read only within this test.
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    // Each pass overwrites the same out.brep, so a row's result has to be measured before the next
    // row is converted.
    for (const BRepReaders_FaceAreaCase& aCase : THE_CASES) {
        // Adds the fixture's name to any failure reported in this pass; without it the checks
        // below would not tell which row broke.
        SCOPED_TRACE (aCase.myName);
        const QString aName = QString::fromLatin1 (aCase.myName);
        // Runs the converter on the fixture's bytes. The checks below count on two files being in
        // aDir afterwards: the input under aName and the result as out.brep.
        const TornavellTest::Result aResult =
          TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), aName, QByteArray (aCase.myText), QStringLiteral ("out.brep"));
        // An assertion rather than an expectation, since without a conversion there is nothing to
        // measure. It leaves the whole test, so a failure on the first row also keeps the second
        // from running. The converter's own output is printed with it.
        ASSERT_EQ (0, aResult.myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        // The area is the kernel's measurement of what the converter wrote, so an error made in
        // reading the STEP trimming or in writing the .brep shows up alike.
        const BRepWriters::Figures aRead =
          BRepWriters::Measure (BRepWriters::ReadWithKernel (aDir.path() + QStringLiteral ("/out.brep")), BRepWriters::Box::None);
        // Each fixture's shell lists a single face. The count catches a face that was dropped or
        // split, and split pieces could still add up to the right area. A new row must therefore
        // hold exactly one face, or this number has to move into the table.
        EXPECT_EQ (1, aRead.myFaces);
        // The two expected areas differ by a factor of about 460,000, so the comparison goes
        // through Relative and one bound serves both rows. The values printed on failure are
        // measured first, expected second.
        EXPECT_LE (BRepWriters::Relative (aRead.myArea, aCase.myArea), 1e-7) << aRead.myArea << " / " << aCase.myArea;
        // This second reading bypasses the converter and so checks the fixture and the hand
        // formula. If both area checks fail, suspect the expected value or the fixture; if only
        // the first does, the converter.
        if (aCase.isKernelOn) {
            // Opens the STEP text itself, not out.brep; ReadWithKernel is given both kinds of file
            // in this loop.
            const BRepWriters::Figures aKernel =
              BRepWriters::Measure (BRepWriters::ReadWithKernel (aDir.path() + QLatin1Char ('/') + aName), BRepWriters::Box::None);
            // Held to the same bound as the converter's result, against the hand-worked area and
            // not against that result, so neither reading can vouch for the other.
            EXPECT_LE (BRepWriters::Relative (aKernel.myArea, aCase.myArea), 1e-7) << aKernel.myArea;
        }
    }
}
