// A sphere band that ends short of its pole, through XT, X_B and JT and
// back through the converter's readers, measured by the kernel.

#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>

#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

//! Face 793 of the converter's .brep of 3dmodels/Board.3dshapes/SparkFun
//! Arduino Pro Mini.step of github.com/sparkfun/SparkFun-KiCad-Libraries
//! (CC-BY-4.0), one of the bands rounding the ATmega's pins: a sphere of
//! radius 0.02 that ends 0.0024 short of its pole, the band's top ring a
//! point edge at a vertex on that ring whose tolerance (0.0027) holds the
//! ring, a corner of the band 0.0012 tolerant.
const char THE_BRepReaders_PoleBand[] = R"(DBRep_DrawableShape

CASCADE Topology V3, (c) Open Cascade
Locations 1
1
0.707106781186557               0 -0.707106781186539 14.3652127011351 
              0               1               0 16.8027127043098 
0.707106781186539               0 0.707106781186557 27.7275203377332 
Curve2ds 7
1 0 0.62662781624121022 1 0 
7 0 0  3 25 23  4.7123889803846897 -5.0306980803327358e-15  4.7094881375944118 0.023622520986233506  4.7036877184598467 0.070867641169591586  4.69489838085775 0.14172987493350775  4.6859304002574707 0.21258114002611636  4.6766848330699693 0.28341535784470939  4.6670513149846249 0.35422574373787219  4.65690190005503 0.42500442620558981  4.6460839384909374 0.495742001543578  4.6344098630476838 0.56642690990934197  4.6216438006910741 0.63704455621808831  4.6074784023118429 0.70757602283998478  4.5915137085508988 0.77799612909142402  4.5731727048176829 0.84827039234385504  4.551760084950268 0.91835014202792631  4.5258252505612724 0.98816413308273066  4.4948300122384621 1.057604197629195  4.4516595554770806 1.1264963746941719  4.4081871896073892 1.1945504431889298  4.2950727791112353 1.2612214234890526  4.3253844838847151 1.3254891177175376  4.3172520752869508 1.3848383977541905  4.3194700049045238 1.4339748324203878  4.3189771316561743 1.4483500992644172  4.3189771316561743 1.4486232791553171 
 1.5707963267948966 4 1.6421961598310282 1 1.7135959928671598 1 1.7849958259032914 1 1.8563956589394233 1 1.9277954919755549 1 1.9991953250116865 1 2.0705951580478184 1 2.14199499108395 1 2.2133948241200816 1 2.2847946571562132 1 2.3561944901923448 1 2.4275943232284765 1 2.4989941562646081 1 2.5703939893007397 1 2.6417938223368713 1 2.7131936553730034 1 2.7845934884091346 1 2.8559933214452666 1 2.9273931544813983 1 2.9987929875175299 1 3.0701928205536615 1 3.1415926535897931 4
1 4.3189771316561743 1.4486232791553171 -1 1.1447498901195385e-13 
1 3.1415926535897949 -0.35500000000000043 -1 0 
1 3.1415926535897931 3.1415926535897949 0 -1 
1 -3.1415926535897931 0.32202797131746796 1 -7.0678992921411486e-17 
7 0 0  1 2 2  4.7123889803846897 -5.0306980803327358e-15  3.1415926535897931 -0.12217304763960384 
 4.7123889803846897 2 6.2831853071795862 2
Curves 3
2 -4.4777116900990697 0.0265056558232683 2.9675000000000002 -0.9925461516413232 -0.12186934340513803 0 0.12186934340513803 -0.9925461516413232 0 0 0 1 0.02
2 -4.4777116900990697 0.0265056558232683 2.9675000000000002 0 0 1 1 0 -0 -0 1 0 0.02
2 -4.4777116900990697 0.026505655823268401 2.9675000000000002 0.12186934340514603 -0.99254615164132221 -5.0443157526639705e-15 -0.99254615164132221 -0.12186934340514603 2.9582283945787943e-31 -6.1474744870539341e-16 5.0067161879703233e-15 -1 0.02
Polygon3D 0
PolygonOnTriangulations 0
Surfaces 4
4 -4.4777116900990697 0.026505655823268401 2.9675000000000002 0 1 0 1 -0 0 0 0 -1 0.02
2 -3.8557546625774499 0.102872376347984 2.9675000000000002 -0.99254615164132243 -0.12186934340514406 0 0.12186934340514406 -0.99254615164132243 0 0 0 1 0.02
2 -4.4777116900990697 0.026505655823268401 2.6124999999999998 0 0 -1 -1 0 0 0 1 0 0.02
2 -4.5169570275216202 0.346133279475283 2.9675000000000002 0.12186934340514702 -0.99254615164132209 0 0.99254615164132209 0.12186934340514702 0 -0 0 1 0.02
Triangulations 0

TShapes 9
Ve
0.00270686157391858
-4.47771169009907 0.0265056558232683 2.9875
0 0

0101101
*
Ve
0.00270686157391858
-4.48014907696717 0.0463565788560948 2.9675
0 0

0101101
*
Ed
 0.00270686157391858 1 1 0
1  1 0 1.5707963267949 3.14159265358979
2  1 2 0 1.5707963267949 3.14159265358979
2  2 1 0 1.5707963267949 3.14159265358979
0

0101000
+9 0 -8 0 *
Ed
 1e-07 1 1 1
2  3 1 0 0 1.17738447806638
0

0101000
+8 0 -8 0 *
Ve
0.00122097201166784
-4.49763715161548 0.025286962389217 2.9675
0 0

0101101
*
Ed
 1e-07 1 1 0
1  2 0 1.69296937443434 3.20267917740959
2  4 3 0 1.69296937443434 3.20267917740959
2  5 1 0 1.69296937443434 3.20267917740959
0

0101000
+8 0 -5 0 *
Ed
 0.00051716349888961 1 1 0
1  3 0 4.71238898038469 6.28318530717959
2  6 4 0 4.71238898038469 6.28318530717959
2  7 1 0 4.71238898038469 6.28318530717959
0

0101000
+9 0 -5 0 *
Wi

0101100
+7 0 +6 0 +4 0 -3 0 *
Fa
0  1e-07 1 0

0111000
+2 0 *

+1 1 )";

} // namespace

// The band came back from XT and JT about seven times larger (0.00062 to
// 0.0044), status 0 and no word: the reader took its loop for a hole in
// the sphere, for the point by which it judged the loop's side lay within
// the tolerance of the band's corner, and gave the face the whole sphere
// round it. Read back, the band keeps its one face and its area.
TEST (BRepReaders_PoleBandTest, SphereBandShortOfItsPoleKeepsItsArea)
{
    std::istringstream aStream (THE_BRepReaders_PoleBand);
    TopoDS_Shape       aSource;
    BRep_Builder       aBuilder;
    BRepTools::Read (aSource, aStream, aBuilder);
    ASSERT_FALSE (aSource.IsNull());
    GProp_GProps aSourceProps;
    BRepGProp::SurfaceProperties (aSource, aSourceProps);
    const double anArea = aSourceProps.Mass();
    ASSERT_NEAR (anArea, 6.21e-4, 1e-6);

    for (const char* anExtension : { "x_t", "x_b", "jt" }) {
        SCOPED_TRACE (anExtension);
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        const QString       aBRep    = aDir.path() + QStringLiteral ("/band.brep");
        const QString       aWritten = aDir.path() + QStringLiteral ("/band.") + QString::fromLatin1 (anExtension);
        const QString       aBack    = aWritten + QStringLiteral (".brep");
        ASSERT_TRUE (BRepTools::Write (aSource, aBRep.toLocal8Bit().constData()));
        const QString aProgram = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
        const TornavellTest::Result aWrite =
            TornavellTest::Run (aProgram, { QStringLiteral ("-i"), aBRep, QStringLiteral ("-e"), aWritten }, aUser.Environment(), aDir.path());
        const QString aWriteText = aWrite.myOut + aWrite.myErr;
        ASSERT_EQ (aWrite.myStatus, 0) << aWriteText.toStdString();
        EXPECT_FALSE (aWriteText.contains (QStringLiteral ("ERROR"))) << aWriteText.toStdString();
        const TornavellTest::Result aRead =
            TornavellTest::Run (aProgram, { QStringLiteral ("-i"), aWritten, QStringLiteral ("-e"), aBack }, aUser.Environment(), aDir.path());
        const QString aReadText = aRead.myOut + aRead.myErr;
        ASSERT_EQ (aRead.myStatus, 0) << aReadText.toStdString();
        EXPECT_FALSE (aReadText.contains (QStringLiteral ("ERROR"))) << aReadText.toStdString();

        const TopoDS_Shape         aShape   = BRepWriters::ReadWithKernel (aBack);
        const BRepWriters::Figures aFigures = BRepWriters::Measure (aShape, BRepWriters::Box::None);
        EXPECT_EQ (aFigures.myFaces, 1) << aFigures.Text();
        EXPECT_LE (BRepWriters::Relative (aFigures.myArea, anArea), 1e-4) << aFigures.Text() << " / " << anArea;
    }
}
