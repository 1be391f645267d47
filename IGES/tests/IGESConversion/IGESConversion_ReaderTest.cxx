// The reader as a client uses it: failures, options, delayed and parallel
// conversion, and damaged files.

#include <Velto/tests/common/VeltoTest.hxx>

#include <IGESTest.hxx>
#include <IGESTest_Occt.hxx>

#include <IGES_Reader.hxx>
#include <IGES_Writer.hxx>
#include <IGES_WriterParameters.hxx>
#include <IGESSchema_CylindricalSurface.hxx>
#include <IGESSchema_Face.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Bnd_Box.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Static.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ShapeFix_Solid.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace IGESConversion_ReaderTestLocal {

struct Summary
{
    bool   IsRead = false, IsTransferred = false, IsValid = false;
    int    Faces = 0, Solids = 0, Edges = 0;
    double Area = 0., Volume = 0.;
};

//! A positive theAccuracy measures by adaptive integration (the kernel's
//! fixed rule is off by 1e-4 on the cylinder's p-curves).
Summary Read (const std::string& thePath, bool theConcurrent = false, bool theDelayed = false, int theGroupMode = -1,
              int theSurfaceCurveMode = 0, bool theFixEdges = false, double theAccuracy = 0.)
{
    Summary            aSummary;
    velto::IGES_Reader aReader;
    aReader.Parameters().SurfaceCurveMode() = theSurfaceCurveMode;
    aReader.Parameters().IgesImpl().FixEdges = theFixEdges;
    aReader.Parameters().DelayedConversion() = theDelayed;
    aReader.Parameters().Impl()->myConcurrency = theConcurrent;
    if (theGroupMode >= 0) {
        aReader.Parameters().IgesImpl().GroupMode = theGroupMode;
    }
    aSummary.IsRead = aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()));
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    aSummary.IsTransferred = aReader.Transfer (aModel);
    const TopoDS_Shape aShape = velto::ModelData_ShapeConverter::Convert (aModel);
    if (aShape.IsNull()) {
        return aSummary;
    }
    TopTools_IndexedMapOfShape aFaces, aSolids, anEdges;
    TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
    TopExp::MapShapes (aShape, TopAbs_SOLID, aSolids);
    TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
    aSummary.Faces = aFaces.Extent();
    aSummary.Solids = aSolids.Extent();
    aSummary.Edges = anEdges.Extent();
    GProp_GProps anArea;
    if (theAccuracy > 0.) {
        BRepGProp::SurfaceProperties (aShape, anArea, theAccuracy);
    } else {
        BRepGProp::SurfaceProperties (aShape, anArea);
    }
    aSummary.Area = anArea.Mass();
    aSummary.IsValid = BRepCheck_Analyzer (aShape).IsValid();
    for (int i = 1; i <= aSolids.Extent(); ++i) {
        GProp_GProps aVolume;
        if (theAccuracy > 0.) {
            BRepGProp::VolumeProperties (aSolids (i), aVolume, theAccuracy);
        } else {
            BRepGProp::VolumeProperties (aSolids (i), aVolume);
        }
        aSummary.Volume += std::fabs (aVolume.Mass());
    }
    return aSummary;
}

std::string Bytes (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aFile), std::istreambuf_iterator<char>());
}

std::string WriteTemp (const std::string& theName, const std::string& theBytes)
{
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    std::ofstream (aPath, std::ios::binary) << theBytes;
    return aPath;
}

TEST (IGESConversion_Reader, FailuresKeepWhatWasRead)
{
    velto::IGES_Reader aReader;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    EXPECT_FALSE (aReader.Transfer (aModel));
    EXPECT_TRUE (aReader.ReadFile (velto::Base_UTF16String (VeltoTest::DataPath ("iges/OCC8842_cone_CATIA.igs").c_str())));
    EXPECT_FALSE (aReader.ReadFile (velto::Base_UTF16String (WriteTemp ("garbage.igs", "not an IGES file").c_str())));
    EXPECT_TRUE (aReader.Transfer (aModel));
    std::istringstream aStream ("S      1");
    EXPECT_FALSE (aReader.ReadFile (aStream));
    EXPECT_EQ (aReader.Parameters().IgesImpl().myLengthCoefficient, 1.);
}

TEST (IGESConversion_Reader, UnitsAndGroupModes)
{
    // The cylinder's Global section says millimetres (2); in inches (1)
    // every length is 25.4 times longer.
    const std::string aPath = VeltoTest::DataPath ("iges/OCC8842_cylinder_Ideas.igs");
    std::string       aText = Bytes (aPath);
    const Summary     aMillimetres = Read (aPath);
    const size_t aFlag = aText.find ("1.0D0,2,2HMM");
    ASSERT_NE (aFlag, std::string::npos);
    aText.replace (aFlag, 12, "1.0D0,1,2HIN");
    const Summary anInches = Read (WriteTemp ("inches.igs", aText));
    ASSERT_GT (aMillimetres.Volume, 0.);
    EXPECT_NEAR (anInches.Volume / aMillimetres.Volume, 25.4 * 25.4 * 25.4, 1e-6 * 25.4 * 25.4 * 25.4);

    // bearing.iges has a group: mode 0 makes it a layer, mode 1 a part; the
    // geometry is the same.
    const Summary aMode0 = Read (VeltoTest::DataPath ("iges/bearing.iges"), false, false, 0);
    const Summary aMode1 = Read (VeltoTest::DataPath ("iges/bearing.iges"), false, false, 1);
    EXPECT_EQ (aMode0.Faces, aMode1.Faces);
    EXPECT_NEAR (aMode0.Area, aMode1.Area, 1e-9 * aMode0.Area);
}

TEST (IGESConversion_Reader, BoundaryOptionsKeepTheGeometry)
{
    // Trimmed surfaces from model space, parameter space or both.
    const std::string aCone = VeltoTest::DataPath ("iges/OCC8842_cone_CATIA.igs");
    const Summary     aBoth = Read (aCone, false, false, -1, 0);
    for (int aMode : { 1, 2 }) {
        SCOPED_TRACE (aMode);
        const Summary anOther = Read (aCone, false, false, -1, aMode);
        EXPECT_EQ (anOther.Faces, aBoth.Faces);
        EXPECT_NEAR (anOther.Area, aBoth.Area, 1e-6 * aBoth.Area);
        EXPECT_TRUE (anOther.IsValid);
    }
    // Loops whose edges are repaired as their p-curves are added keep the
    // cylinder's volume, 294524.3104 as OCCT reads it too.
    const std::string aCylinder = VeltoTest::DataPath ("iges/OCC8842_cylinder_Ideas.igs");
    const Summary     aPlain = Read (aCylinder, false, false, -1, 0, false, 1e-7);
    const Summary     aFixed = Read (aCylinder, false, false, -1, 0, true, 1e-7);
    EXPECT_NEAR (aFixed.Volume, aPlain.Volume, 1e-6 * aPlain.Volume);
    EXPECT_NEAR (aFixed.Volume, 294524.3104, 1e-6 * aFixed.Volume);
    EXPECT_TRUE (aFixed.IsValid);
}

TEST (IGESConversion_Reader, FacesShareTheEdgesOfTheirEdgeList)
{
    // The cylinder's three faces take their edges from one edge list: an
    // edge bounding two faces is one kernel edge, used twice.
    velto::IGES_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (VeltoTest::DataPath ("iges/OCC8842_cylinder_Ideas.igs").c_str())));
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    ASSERT_TRUE (aReader.Transfer (aModel));
    const TopoDS_Shape aShape = velto::ModelData_ShapeConverter::Convert (aModel);
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
    int aUses = 0;
    for (TopExp_Explorer aFaces (aShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        for (TopExp_Explorer anEdge (aFaces.Current(), TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
            ++aUses;
        }
    }
    ASSERT_GT (anEdges.Extent(), 0);
    // A closed solid uses every edge twice (a seam twice in one face).
    EXPECT_EQ (aUses, 2 * anEdges.Extent());
}

TEST (IGESConversion_Reader, RadianParametrisationFollowsTheFile)
{
    // A sender identified as WORKNC-CAD-SOLID writes elementary surface
    // angles in radians; the next file of another sender clears it.
    const std::string aPath = VeltoTest::DataPath ("iges/PRO20359-L1.igs");
    std::string       aText = Bytes (aPath);
    const std::string aSender = "57HIBM CATIA IGES - CATIA SOLUTIONS V4RELEASE 1.9 REFRESH 01";
    const size_t      aSlot = aText.find (aSender);
    ASSERT_NE (aSlot, std::string::npos);
    std::string aWorkNc = "57HWORKNC-CAD-SOLID 2.0";
    aWorkNc.resize (aSender.size(), ' ');
    aText.replace (aSlot, aSender.size(), aWorkNc);
    velto::IGES_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (WriteTemp ("worknc.igs", aText).c_str())));
    EXPECT_TRUE (aReader.Parameters().IgesImpl().IsRadianParametrisation);
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    EXPECT_FALSE (aReader.Parameters().IgesImpl().IsRadianParametrisation);
}

TEST (IGESConversion_Reader, ScaledRootsKeepTheirScale)
{
    // A trimmed surface placed by a matrix of scale 2 comes out twice as
    // large, moved by (10, 0, 0) file units; its surface, shared with
    // unplaced trimmed surfaces converted beside it, stays unit-sized for
    // them. A line's matrix scale is applied once, not once more through the
    // unit factor. In an inch file every length, the move included, is 25.4
    // times longer.
    IGESTest::FileBuilder aBuilder;
    const int aMatrix = aBuilder.Add (124, 0, "124,2.,0.,0.,10.,0.,2.,0.,0.,0.,0.,2.,0.;");
    const int aSurface = aBuilder.Add (128, 0, "128,1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.,"
                                                "0.,1.,0.,1.,1.,0.,0.,1.,0.,1.;");
    IGESTest::DirectoryFields aPlaced;
    aPlaced.Matrix = std::to_string (aMatrix);
    const int aTrimmed = 6;
    for (int i = 0; i < aTrimmed; ++i) {
        aBuilder.Add (144, 0, "144," + std::to_string (aSurface) + ",0,0,0;", i == 2 ? aPlaced : IGESTest::DirectoryFields());
    }
    aBuilder.Add (110, 0, "110,0.,0.,0.,1.,0.,0.;", aPlaced);
    aBuilder.Add (110, 0, "110,0.,0.,0.,1.,0.,0.;");
    const std::string aMillimetres = aBuilder.Text();
    const struct
    {
        const char* Name;
        const char* Units;
        double      Factor;
    } aCases[] = { { "mm", "1.0,2,2HMM", 1. }, { "inch", "1.0,1,2HIN", 25.4 } };
    for (const auto& aCase : aCases) {
        std::string  aText = aMillimetres;
        const size_t aFlag = aText.find ("1.0,2,2HMM");
        ASSERT_NE (aFlag, std::string::npos);
        aText.replace (aFlag, 10, aCase.Units);
        const std::string aPath = WriteTemp (std::string ("scaled-") + aCase.Name + ".igs", aText);
        const double      k = aCase.Factor;
        for (bool isConcurrent : { false, true }) {
            SCOPED_TRACE (std::string (aCase.Name) + (isConcurrent ? " parallel" : " serial"));
            velto::IGES_Reader aReader;
            aReader.Parameters().Impl()->myConcurrency = isConcurrent;
            ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
            velto::ModelData_Model aModel ((velto::Base_UTF16String()));
            ASSERT_TRUE (aReader.Transfer (aModel));
            const TopoDS_Shape aShape = velto::ModelData_ShapeConverter::Convert (aModel);
            std::vector<double> anAreas, aLeft;
            for (TopExp_Explorer aFace (aShape, TopAbs_FACE); aFace.More(); aFace.Next()) {
                GProp_GProps anArea;
                BRepGProp::SurfaceProperties (aFace.Current(), anArea);
                anAreas.push_back (anArea.Mass());
                Bnd_Box aBox;
                BRepBndLib::AddOptimal (aFace.Current(), aBox, false);
                aLeft.push_back (aBox.CornerMin().X());
            }
            ASSERT_EQ (anAreas.size(), static_cast<size_t> (aTrimmed));
            for (int i = 0; i < aTrimmed; ++i) {
                SCOPED_TRACE (i);
                EXPECT_NEAR (anAreas[i], (i == 2 ? 4. : 1.) * k * k, 1e-9 * k * k);
                EXPECT_NEAR (aLeft[i], i == 2 ? 10. * k : 0., 1e-6 * k);
            }
            std::vector<double> aLengths;
            for (TopExp_Explorer anEdge (aShape, TopAbs_EDGE, TopAbs_FACE); anEdge.More(); anEdge.Next()) {
                GProp_GProps aLength;
                BRepGProp::LinearProperties (anEdge.Current(), aLength);
                aLengths.push_back (aLength.Mass());
            }
            std::sort (aLengths.begin(), aLengths.end());
            ASSERT_EQ (aLengths.size(), 2u);
            EXPECT_NEAR (aLengths[0], k, 1e-12 * k);
            EXPECT_NEAR (aLengths[1], 2. * k, 1e-12 * k);
        }
    }
}

TEST (IGESConversion_Reader, BoundedSphereKeepsItsInsideAcrossTheSeam)
{
    // A whole sphere as a surface of revolution, bounded in parameter space
    // by a loop that runs along its seam and has a notch cut across it (two
    // triangles, one each side of the seam, as a writer lays them out). The
    // surface's parameters are mirrored against the file's; the face must
    // keep the sphere less the notch, not the sphere and the notch again.
    const double R = 10., a = 1.5 * M_PI, b = 2.5 * M_PI, t = 2. * M_PI;
    IGESTest::FileBuilder aBuilder;
    const int anAxis = aBuilder.Add (110, 0, "110,0.,0.,0.,0.,1.,0.;");
    const int anArc  = aBuilder.Add (100, 0, "100,0.,0.,0.,0.,-10.,0.,10.;");
    const int aSphere = aBuilder.Add (120, 0, "120," + std::to_string (anAxis) + "," + std::to_string (anArc) + ",0.,"
                                                  + std::to_string (t) + ";");
    const double aLoop[][4] = { { a, 0., 5.8, 0. },   { 5.8, 0., 6.3, 0.5 },    { 6.3, 0.5, 6.8, 0. },    { 6.8, 0., b, 0. },
                                { b, t, 6.8, t },     { 6.8, t, 6.3, t - 0.5 }, { 6.3, t - 0.5, 5.8, t }, { 5.8, t, a, t } };
    std::string aBoundary = "141,0,2," + std::to_string (aSphere) + ",8";
    for (const auto& aLine : aLoop) {
        char aText[160];
        std::snprintf (aText, sizeof (aText), "110,%.15g,%.15g,0.,%.15g,%.15g,0.;", aLine[0], aLine[1], aLine[2], aLine[3]);
        // No model-space curve: the loop is given in parameter space only.
        aBoundary += ",0,1,1," + std::to_string (aBuilder.Add (110, 0, aText));
    }
    const int aBounds = aBuilder.Add (141, 0, aBoundary + ";");
    aBuilder.Add (143, 0, "143,0," + std::to_string (aSphere) + ",1," + std::to_string (aBounds) + ";");
    // The notch's area: R^2 cos(t) integrated over two triangles of height
    // 0.5 on [5.8, 6.8].
    const double aNotch = 2. * R * R * (2. * std::cos (6.3) - std::cos (5.8) - std::cos (6.8));
    const Summary aRead = Read (WriteTemp ("notched-sphere.igs", aBuilder.Text()), false, false, -1, 0, false, 1e-9);
    EXPECT_EQ (aRead.Faces, 1);
    EXPECT_TRUE (aRead.IsValid);
    EXPECT_NEAR (aRead.Area, 4. * M_PI * R * R - aNotch, 1e-6 * aRead.Area);
}

struct PartCollector : public velto::ModelData_Model::VoidElementVisitor
{
    std::vector<velto::ModelData_Part> Parts;
    void operator() (const velto::ModelData_Part& thePart) override { Parts.push_back (thePart); }
};

TEST (IGESConversion_Reader, DelayedTransferConvertsAPartOnFirstUse)
{
    // Loose geometry: a part for the trimmed surface, one for the lines.
    IGESTest::FileBuilder aBuilder;
    const int aSurface = aBuilder.Add (128, 0, "128,1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.,"
                                                "0.,1.,0.,1.,1.,0.,0.,1.,0.,1.;");
    aBuilder.Add (144, 0, "144," + std::to_string (aSurface) + ",0,0,0;");
    aBuilder.Add (110, 0, "110,0.,0.,0.,1.,0.,0.;");
    aBuilder.Add (110, 0, "110,0.,1.,0.,1.,1.,0.;");
    velto::IGES_Reader aReader;
    aReader.Parameters().DelayedConversion() = true;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (WriteTemp ("delayed.igs", aBuilder.Text()).c_str())));
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    ASSERT_TRUE (aReader.Transfer (aModel));
    PartCollector aCollector;
    aModel.Accept (aCollector);
    ASSERT_EQ (aCollector.Parts.size(), 2u);
    // Nothing is converted by Transfer itself.
    for (const velto::ModelData_Part& aPart : aCollector.Parts) {
        EXPECT_TRUE (aPart.BRepRepresentation().Impl()->HasProviders());
    }
    // The first look at one part's bodies converts that part only.
    EXPECT_FALSE (aCollector.Parts[0].BRepRepresentation().Get().Size() == 0);
    EXPECT_FALSE (aCollector.Parts[0].BRepRepresentation().Impl()->HasProviders());
    EXPECT_TRUE (aCollector.Parts[1].BRepRepresentation().Impl()->HasProviders());
    EXPECT_FALSE (aCollector.Parts[1].BRepRepresentation().Get().Size() == 0);
}

TEST (IGESConversion_Reader, DelayedAndParallelReadsAgree)
{
    const std::string aPath = VeltoTest::DataPath ("iges/bearing.iges");
    const Summary     aSerial = Read (aPath);
    const Summary     aDelayed = Read (aPath, false, true);
    EXPECT_EQ (aSerial.Faces, 213);
    EXPECT_EQ (aDelayed.Faces, aSerial.Faces);
    EXPECT_NEAR (aDelayed.Area, aSerial.Area, 1e-12 * aSerial.Area);
    std::vector<std::future<Summary>> aReads;
    for (int i = 0; i < 20; ++i) {
        aReads.push_back (std::async (std::launch::async, [&aPath] { return Read (aPath, true); }));
    }
    for (std::future<Summary>& aRead : aReads) {
        const Summary aParallel = aRead.get();
        EXPECT_EQ (aParallel.Faces, aSerial.Faces);
        EXPECT_NEAR (aParallel.Area, aSerial.Area, 1e-12 * aSerial.Area);
    }
}

//! The tree as text: each element's kind, name and depth; each part's
//! solids, faces, volume and area (default rule: the same shape gives the
//! same figures); then each sub-shape that carries attributes, in the order
//! it was first given one: its kind and place among the part's sub-shapes,
//! name, colour, layers and property table.
struct TreeDump : public velto::ModelData_Model::CombinedElementVisitor
{
    std::vector<std::string> Lines;
    std::vector<double>      Sizes;
    int                      Depth = 0;

    bool VisitEnter (const velto::ModelData_SceneGraphElement& theElement) override
    {
        Lines.push_back (std::string (static_cast<size_t> (Depth), ' ') + std::to_string (theElement.TypeId()) + " "
                         + theElement.Name().ToUTF8().Data());
        if (theElement.TypeId() == velto::ModelData_Part::GetTypeId()) {
            const TopoDS_Shape aShape = velto::ModelData_ShapeConverter::Convert (theElement);
            TopTools_IndexedMapOfShape aSolids, aFaces;
            TopExp::MapShapes (aShape, TopAbs_SOLID, aSolids);
            TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
            Lines.back() += " solids " + std::to_string (aSolids.Extent()) + " faces " + std::to_string (aFaces.Extent());
            GProp_GProps aVolume, anArea;
            BRepGProp::VolumeProperties (aShape, aVolume);
            BRepGProp::SurfaceProperties (aShape, anArea);
            Sizes.push_back (aVolume.Mass());
            Sizes.push_back (anArea.Mass());
            const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (theElement).BRepRepresentation();
            if (!aRep.IsNull()) {
                TopTools_IndexedMapOfShape aSubshapes;
                TopExp::MapShapes (aShape, aSubshapes);
                for (velto::ModelData_BRepRepresentation::SubshapeIterator anIt (aRep); anIt.HasNext();) {
                    const velto::ModelData_Shape& aSubshape = anIt.Next();
                    const TopoDS_Shape&           anOcc = aSubshape;
                    std::string aLine = " shape " + std::to_string (anOcc.ShapeType()) + " #" + std::to_string (aSubshapes.FindIndex (anOcc))
                                      + " name '" + aRep.Name (aSubshape).ToUTF8().Data() + "'";
                    const velto::ModelData_Appearance anAppearance = aRep.Appearance (aSubshape);
                    if (!anAppearance.IsNull() && !anAppearance.GenericColor().IsNull()) {
                        const velto::ModelData_Color& aColor = anAppearance.GenericColor().Get();
                        aLine += " colour " + std::to_string (aColor.R()) + " " + std::to_string (aColor.G()) + " " + std::to_string (aColor.B());
                    }
                    for (velto::ModelData_BRepRepresentation::LayerIterator aLayers (aSubshape, aRep); aLayers.HasNext();) {
                        aLine += std::string (" layer '") + aLayers.Next().Name().ToUTF8().Data() + "'";
                    }
                    aLine += aRep.PropertyTable (aSubshape).IsNull() ? "" : " properties";
                    Lines.push_back (aLine);
                }
            }
        }
        ++Depth;
        return true;
    }

    void VisitLeave (const velto::ModelData_SceneGraphElement&) override { --Depth; }
};

//! The dumps of a serial and a parallel conversion of the file.
void ExpectSerialAndParallelAgree (const std::string& thePath, TreeDump& theSerial)
{
    TreeDump aDumps[2];
    for (int i = 0; i < 2; ++i) {
        velto::IGES_Reader aReader;
        aReader.Parameters().DelayedConversion() = false;
        aReader.Parameters().Impl()->myConcurrency = i == 1;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())));
        velto::ModelData_Model aModel ((velto::Base_UTF16String()));
        ASSERT_TRUE (aReader.Transfer (aModel));
        aModel.Accept (aDumps[i]);
    }
    EXPECT_EQ (aDumps[1].Lines, aDumps[0].Lines);
    ASSERT_EQ (aDumps[1].Sizes.size(), aDumps[0].Sizes.size());
    for (size_t i = 0; i < aDumps[0].Sizes.size(); ++i) {
        EXPECT_NEAR (aDumps[1].Sizes[i], aDumps[0].Sizes[i], 1e-12 * std::max (1., std::fabs (aDumps[0].Sizes[i])));
    }
    theSerial = aDumps[0];
}

TEST (IGESConversion_Reader, SerialAndParallelConversionsAgree)
{
    for (const char* aFile : { "OCC8842_cone_CATIA.igs", "OCC8842_cylinder_Ideas.igs", "PRO20359-L1.igs", "bearing.iges",
                               "bug22869_Spring.igs" }) {
        SCOPED_TRACE (aFile);
        TreeDump aSerial;
        ExpectSerialAndParallelAgree (VeltoTest::DataPath (std::string ("iges/") + aFile), aSerial);
    }
}

//! The shape the reader gives for the file, as the kernel's B-rep text.
std::string BRepText (const std::string& thePath, bool theConcurrent, size_t theThreads)
{
    const tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, theThreads);
    velto::IGES_Reader        aReader;
    aReader.Parameters().DelayedConversion() = false;
    aReader.Parameters().Impl()->myConcurrency = theConcurrent;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return std::string();
    }
    std::ostringstream aText;
    BRepTools::Write (velto::ModelData_ShapeConverter::Convert (aModel), aText);
    return aText.str();
}

// Faces healed side by side add p-curves to the edges they share in
// whatever order their tasks reach them; the order shows in the written
// B-rep (Spring's solid: three of ten conversions alike at best). Every
// reading, on one thread or eight, gives the same text.
TEST (IGESConversion_Reader, RepeatedReadingsWriteTheSameBRep)
{
    const struct
    {
        const char* File;
        int         Repeats;
    } aCases[] = { { "bug22869_Spring.igs", 20 }, { "bearing.iges", 3 } };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.File);
        const std::string aPath = VeltoTest::DataPath (std::string ("iges/") + aCase.File);
        const std::string aSerial = BRepText (aPath, false, 1);
        ASSERT_FALSE (aSerial.empty());
        EXPECT_TRUE (BRepText (aPath, true, 1) == aSerial);
        for (int i = 0; i < aCase.Repeats; ++i) {
            SCOPED_TRACE (i);
            EXPECT_TRUE (BRepText (aPath, true, 8) == aSerial);
        }
    }
}

//! A 20-sided prism written as a B-rep solid (186) by the kernel's writer:
//! 22 plane faces on one edge list.
std::string PrismFile (TopoDS_Shape& theSolid)
{
    BRepBuilderAPI_MakePolygon aPolygon;
    for (int i = 0; i < 20; ++i) {
        const double anAngle = 2. * M_PI * i / 20.;
        aPolygon.Add (gp_Pnt (10. * std::cos (anAngle), 10. * std::sin (anAngle), 0.));
    }
    aPolygon.Close();
    theSolid = BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (aPolygon.Wire()).Face(), gp_Vec (0., 0., 5.)).Shape();
    IGESControl_Controller::Init();
    Interface_Static::SetIVal ("write.iges.brep.mode", 1);
    IGESControl_Writer aWriter ("MM", 1);
    const std::string aPath = VeltoTest::TempDir() + "/prism.igs";
    return aWriter.AddShape (theSolid) && aWriter.Write (aPath.c_str()) ? aPath : std::string();
}

//! A cylinder of radius 10 and height 5 whose side is 20 faces on one
//! cylinder, written as a B-rep solid (186) with p-curves by our writer, its
//! side faces then pointed at one surface entity, as other systems write
//! them (ours writes a surface per face): a face made on a copy of the
//! shared surface moves its p-curves over while its neighbours add theirs
//! to the same edges.
std::string StripsFile (TopoDS_Shape& theSolid)
{
    const int n = 20;
    const opencascade::handle<Geom_CylindricalSurface> aSide = new Geom_CylindricalSurface (gp_Ax3 (gp::XOY()), 10.);
    BRepBuilderAPI_Sewing aSewing;
    for (int i = 0; i < n; ++i) {
        aSewing.Add (BRepBuilderAPI_MakeFace (aSide, 2. * M_PI * i / n, 2. * M_PI * (i + 1) / n, 0., 5., 1e-7).Face());
    }
    for (double z : { 0., 5. }) {
        BRepBuilderAPI_MakeWire aWire;
        const gp_Circ           aCircle (gp_Ax2 (gp_Pnt (0., 0., z), gp::DZ()), 10.);
        for (int i = 0; i < n; ++i) {
            aWire.Add (BRepBuilderAPI_MakeEdge (aCircle, 2. * M_PI * i / n, 2. * M_PI * (i + 1) / n).Edge());
        }
        aSewing.Add (BRepBuilderAPI_MakeFace (aWire.Wire(), true).Face());
    }
    aSewing.Perform();
    BRepBuilderAPI_MakeSolid aMaker;
    for (TopExp_Explorer aShell (aSewing.SewedShape(), TopAbs_SHELL); aShell.More(); aShell.Next()) {
        aMaker.Add (TopoDS::Shell (aShell.Current()));
    }
    ShapeFix_Solid aFix (aMaker.Solid());
    aFix.Perform();
    theSolid = aFix.Solid();
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (theSolid), velto::Base_UTF16String ("strips")));
    velto::IGES_Writer aWriter;
    aWriter.Parameters().WriteMode() = 1;
    static_cast<velto::internal::IGES_WriterParametersImpl&> (*aWriter.Parameters().Impl()).myCurveMode = 1;
    const std::string aWritten = VeltoTest::TempDir() + "/strips-own.igs";
    if (!aWriter.Transfer (aModel) || !aWriter.WriteFile (velto::Base_UTF16String (aWritten.c_str()))) {
        return std::string();
    }
    const IGESTest::ModelPtr aFile = IGESTest::ParseFile (aWritten);
    IGESTest::EntityPtr      aShared;
    std::unordered_set<const velto::internal::IGESSchema_BaseEntity*> aDropped;
    int aSharing = 0;
    for (const auto& anEntry : aFile->Entries()) {
        velto::internal::IGESSchema_Face* aFace = dynamic_cast<velto::internal::IGESSchema_Face*> (anEntry.Entity.get());
        if (!aFace || !aFace->surface || aFace->surface->EntityTypeNumber() != 192) {
            continue;
        }
        if (!aShared) {
            aShared = aFace->surface;
            continue;
        }
        const auto& aCylinder = static_cast<const velto::internal::IGESSchema_CylindricalSurface&> (*aFace->surface);
        aDropped.insert ({ aFace->surface.get(), aCylinder.location.get(), aCylinder.axis.get(), aCylinder.referenceDirection.get() });
        aFace->surface = aShared;
        ++aSharing;
    }
    if (aSharing != n - 1) {
        return std::string();
    }
    const IGESTest::ModelPtr aKept = std::make_shared<IGESTest::Model>();
    aKept->unitFactor = aFile->unitFactor;
    aKept->minimumResolution = aFile->minimumResolution;
    uint64_t aNumber = 1;
    for (const auto& anEntry : aFile->Entries()) {
        if (!aDropped.count (anEntry.Entity.get())) {
            aKept->Insert (aNumber, anEntry.Entity);
            aNumber += 2;
        }
    }
    bool isFormatted = false;
    const std::string aText = IGESTest::FormatText (aKept, false, &isFormatted);
    return isFormatted ? WriteTemp ("strips.igs", aText) : std::string();
}

// Solids of many faces, their edges shared through one edge list, converted
// face by face side by side and healed with their faces repaired in
// parallel (none of the test files has one): serial and parallel readings
// agree, and so do 20 parallel readings at once.
TEST (IGESConversion_Reader, ManyFacedSolidConvertsAlikeInParallel)
{
    const struct
    {
        const char* Name;
        std::string (*Make) (TopoDS_Shape&);
        const char* Counts;
    } aCases[] = { { "prism", &PrismFile, "solids 1 faces 22" }, { "strips", &StripsFile, "solids 1 faces 22" } };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        TopoDS_Shape      aSolid;
        const std::string aPath = aCase.Make (aSolid);
        ASSERT_FALSE (aPath.empty());
        TreeDump aSerial;
        ExpectSerialAndParallelAgree (aPath, aSerial);
        GProp_GProps aVolume;
        BRepGProp::VolumeProperties (aSolid, aVolume);
        ASSERT_EQ (aSerial.Sizes.size(), 2u);
        EXPECT_NEAR (aSerial.Sizes[0], aVolume.Mass(), 1e-9 * aVolume.Mass());
        ASSERT_FALSE (aSerial.Lines.empty());
        EXPECT_NE (aSerial.Lines.back().find (aCase.Counts), std::string::npos) << aSerial.Lines.back();
        std::vector<std::future<TreeDump>> aReads;
        for (int i = 0; i < 20; ++i) {
            aReads.push_back (std::async (std::launch::async, [&aPath] {
                TreeDump           aDump;
                velto::IGES_Reader aReader;
                aReader.Parameters().DelayedConversion() = false;
                aReader.Parameters().Impl()->myConcurrency = true;
                velto::ModelData_Model aModel ((velto::Base_UTF16String()));
                if (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())) && aReader.Transfer (aModel)) {
                    aModel.Accept (aDump);
                }
                return aDump;
            }));
        }
        for (std::future<TreeDump>& aRead : aReads) {
            const TreeDump aParallel = aRead.get();
            EXPECT_EQ (aParallel.Lines, aSerial.Lines);
            ASSERT_EQ (aParallel.Sizes.size(), aSerial.Sizes.size());
            for (size_t i = 0; i < aSerial.Sizes.size(); ++i) {
                EXPECT_NEAR (aParallel.Sizes[i], aSerial.Sizes[i], 1e-12 * std::max (1., std::fabs (aSerial.Sizes[i])));
            }
        }
    }
}

// A quarter of a torus written by the kernel's writer as a B-rep solid and
// as trimmed surfaces, with its parameter-space curves: the torus patch must
// come back with the kernel's bounds (u of the file round the tube).
TEST (IGESConversion_Reader, KernelWrittenTorusPatchesReadAsWritten)
{
    const TopoDS_Shape aTorus = BRepPrimAPI_MakeTorus (10., 3., 0.5 * M_PI).Shape();
    GProp_GProps       aVolume, anArea;
    BRepGProp::VolumeProperties (aTorus, aVolume);
    BRepGProp::SurfaceProperties (aTorus, anArea);
    IGESControl_Controller::Init();
    for (int aMode : { 1, 0 }) {
        SCOPED_TRACE (aMode);
        Interface_Static::SetIVal ("write.iges.brep.mode", aMode);
        IGESControl_Writer aWriter ("MM", aMode);
        const std::string  aPath = VeltoTest::TempDir() + "/torus-" + std::to_string (aMode) + ".igs";
        ASSERT_TRUE (aWriter.AddShape (aTorus));
        ASSERT_TRUE (aWriter.Write (aPath.c_str()));
        const Summary aRead = Read (aPath, false, false, -1, 0, false, 1e-7);
        EXPECT_TRUE (aRead.IsValid);
        EXPECT_NEAR (aRead.Area, anArea.Mass(), 1e-6 * anArea.Mass());
        if (aMode == 1) {
            EXPECT_NEAR (aRead.Volume, aVolume.Mass(), 1e-6 * aVolume.Mass());
        }
    }
}

TEST (IGESConversion_Reader, DamagedFilesNeverCrash)
{
    for (const char* aName : { "OCC8842_cone_CATIA.igs", "OCC8842_cylinder_Ideas.igs", "PRO20359-L1.igs", "bearing.iges",
                               "bug22869_Spring.igs" }) {
        SCOPED_TRACE (aName);
        const std::string aText = Bytes (VeltoTest::DataPath (std::string ("iges/") + aName));
        const Summary     aWhole = Read (VeltoTest::DataPath (std::string ("iges/") + aName));
        const int         aCuts = std::string (aName) == "bearing.iges" ? 3 : 20;
        for (int i = 1; i <= aCuts; ++i) {
            const Summary aCut = Read (WriteTemp ("cut.igs", aText.substr (0, aText.size() * i / (aCuts + 1))), i % 2 == 0);
            EXPECT_LE (aCut.Faces, aWhole.Faces);
        }
        std::string aFlipped = aText;
        for (size_t i = 7; i < aFlipped.size(); i += 97) {
            aFlipped[i] = static_cast<char> (aFlipped[i] ^ 0x5A);
        }
        Read (WriteTemp ("flipped.igs", aFlipped), true);
    }
}

// The spring with the records of its first curve's last poles taken out, as
// a fuzzer cut it: the curve's list of poles runs into the terminator. The
// curve is refused with a warning naming it, instead of being padded with
// its last pole into a curve whose healing took seconds.
TEST (IGESConversion_Reader, CurveWhosePolesEndEarlyIsRefused)
{
    const std::string aPath = VeltoTest::DataPath ("iges/bug22869_Spring.igs");
    VELTO_REQUIRE_DATA (aPath);
    std::istringstream aStream (Bytes (aPath));
    std::string        aCut, aLine;
    while (std::getline (aStream, aLine)) {
        const bool isP = aLine.size() >= 80 && aLine[72] == 'P';
        const long aSequence = isP ? std::atol (aLine.substr (73, 7).c_str()) : 0;
        if (!isP || aSequence < 1090 || aSequence > 1423) {
            aCut += aLine + "\n";
        }
    }
    IGESTest::LogCapture aLog;
    const Summary        aRead = Read (WriteTemp ("spring-cut.igs", aCut));
    EXPECT_TRUE (aRead.IsRead);
    EXPECT_EQ (aLog.Count ("Entity #9 (type 126) could not be read completely: its parameters end after 19 of the 92 values"), 1u)
        << aLog.Text();
}

// The model has no hidden element: a blanked entity that nothing uses is
// read as shown, and told once with the number OCCT's reader finds blanked
// and independent. PRO20359-L1.igs has a blanked surface that its face
// uses (unsaid); the variant blanks the face itself. Both give the faces
// the kernel reads.
TEST (IGESConversion_Reader, BlankedEntitiesAreToldAsShown)
{
    const std::string aPath = VeltoTest::DataPath ("iges/PRO20359-L1.igs");
    VELTO_REQUIRE_DATA (aPath);
    const std::string aSource = Bytes (aPath);
    const std::string aFace   = "       0       0       000000001D0000001";
    const size_t      aPos    = aSource.find (aFace);
    ASSERT_NE (aPos, std::string::npos);
    std::string aBlanked = aSource;
    aBlanked.replace (aPos + aFace.size() - 16, 2, "01");
    const struct
    {
        const char*        myWhat;
        const std::string& myText;
        const char*        myWarning; //!< nullptr: nothing told
    } THE_CASES[] = {
        { "as shared", aSource, nullptr },
        { "the face blanked", aBlanked, "IGES: 1 blanked entity(ies) are read as shown, the first \"FAC4181681\"" },
    };
    int anIndex = 0;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const std::string  aFile = WriteTemp ("blanked" + std::to_string (anIndex++) + ".igs", aCase.myText);
        IGESControl_Reader aKernel;
        const Handle (IGESData_IGESModel) aPeer = IGESTest::ReadWithKernel (aFile, aKernel);
        ASSERT_FALSE (aPeer.IsNull());
        int aNbBlanked = 0;
        for (int i = 1; i <= aPeer->NbEntities(); ++i) {
            const Handle (IGESData_IGESEntity) anEntity = aPeer->Entity (i);
            aNbBlanked += anEntity->BlankStatus() == 1 && anEntity->SubordinateStatus() == 0 ? 1 : 0;
        }
        ASSERT_EQ (aNbBlanked, aCase.myWarning ? 1 : 0);
        aKernel.TransferRoots();
        TopTools_IndexedMapOfShape aKernelFaces;
        TopExp::MapShapes (aKernel.OneShape(), TopAbs_FACE, aKernelFaces);

        IGESTest::LogCapture aLog;
        const Summary        aRead = Read (aFile);
        ASSERT_TRUE (aRead.IsTransferred);
        EXPECT_EQ (aLog.Count ("blanked"), aCase.myWarning ? 1u : 0u) << aLog.Text();
        if (aCase.myWarning) {
            EXPECT_EQ (aLog.Count (aCase.myWarning), 1u) << aLog.Text();
        }
        EXPECT_EQ (aRead.Faces, aKernelFaces.Extent());
    }
}

// Members of the structures the reader expands are read as shown too: a
// blanked line in a group (group mode 1) or in a placed subfigure is told
// in the same warning as the roots, once even when it is both a root and a
// member (group mode 0 reads a group's members as roots as well). A blanked
// segment of a composite curve is part of what the curve shows, and a loose
// member of a definition that holds an instance is not read at all: both
// stay unsaid. A bare instance (at the origin, no name) is read as its
// definition: the instance, which the file places, is told under the
// definition's name, and the definition's own status is unsaid as in any
// placed subfigure. Every line that is read reaches the model.
TEST (IGESConversion_Reader, BlankedStructureMembersAreToldAsShown)
{
    IGESTest::DirectoryFields aBlanked;
    aBlanked.Status = "01000000";
    aBlanked.Label  = "MEMBER";
    IGESTest::DirectoryFields aBlankedUnnamed;
    aBlankedUnnamed.Status = "01000000";
    const std::string aLine = "110,0.,0.,0.,10.,0.,0.;";
    const std::string aMoved = "110,0.,5.,0.,10.,5.,0.;";
    auto aList = [] (std::initializer_list<int> theMembers) {
        std::string aText = std::to_string (theMembers.size());
        for (int aMember : theMembers) {
            aText += "," + std::to_string (aMember);
        }
        return aText;
    };
    auto aGroup = [&] (IGESTest::FileBuilder& theFile, std::initializer_list<int> theMembers) {
        return theFile.Add (402, 7, "402," + aList (theMembers) + ";");
    };
    auto aPlaced = [&] (IGESTest::FileBuilder& theFile, std::initializer_list<int> theMembers, const char* thePlacement = "10.,0.,0.,1.",
                        const IGESTest::DirectoryFields& theInstance = {}, const IGESTest::DirectoryFields& theDefinition = {}) {
        const int aDefinition = theFile.Add (308, 0, "308,0,4HPART," + aList (theMembers) + ";", theDefinition);
        return theFile.Add (408, 0, "408," + std::to_string (aDefinition) + "," + thePlacement + ";", theInstance);
    };
    const char* aBare = "0.,0.,0.,1.";
    IGESTest::FileBuilder aInGroup;
    aGroup (aInGroup, { aInGroup.Add (110, 0, aLine), aInGroup.Add (110, 0, aMoved, aBlanked) });
    IGESTest::FileBuilder aInSubfigure;
    aPlaced (aInSubfigure, { aInSubfigure.Add (110, 0, aLine), aInSubfigure.Add (110, 0, aMoved, aBlanked) });
    IGESTest::FileBuilder aGroupInSubfigure;
    {
        const int aMember = aGroupInSubfigure.Add (110, 0, aMoved, aBlanked);
        aPlaced (aGroupInSubfigure, { aGroup (aGroupInSubfigure, { aGroupInSubfigure.Add (110, 0, aLine), aMember }) });
    }
    IGESTest::FileBuilder aSegment;
    {
        const int aCurve = aSegment.Add (102, 0, "102," + aList ({ aSegment.Add (110, 0, "110,0.,0.,0.,10.,0.,0.;", aBlanked),
                                                                    aSegment.Add (110, 0, "110,10.,0.,0.,10.,5.,0.;") })
                                                     + ";");
        aGroup (aSegment, { aCurve });
    }
    IGESTest::FileBuilder aLoose;
    {
        const int aLooseLine = aLoose.Add (110, 0, aMoved, aBlanked);
        const int anInner    = aPlaced (aLoose, { aLoose.Add (110, 0, aLine) });
        aPlaced (aLoose, { aLooseLine, anInner });
    }
    IGESTest::FileBuilder aBareBlanked;
    aPlaced (aBareBlanked, { aBareBlanked.Add (110, 0, aLine), aBareBlanked.Add (110, 0, aMoved) }, aBare, aBlankedUnnamed);
    IGESTest::FileBuilder aBareBothBlanked;
    aPlaced (aBareBothBlanked, { aBareBothBlanked.Add (110, 0, aLine), aBareBothBlanked.Add (110, 0, aMoved) }, aBare, aBlankedUnnamed,
             aBlankedUnnamed);
    IGESTest::FileBuilder aBareOfBlanked;
    aPlaced (aBareOfBlanked, { aBareOfBlanked.Add (110, 0, aLine), aBareOfBlanked.Add (110, 0, aMoved) }, aBare, {}, aBlankedUnnamed);
    const struct
    {
        const char*                  myWhat;
        const IGESTest::FileBuilder& myFile;
        int                          myGroupMode;
        const char*                  myFirst; //!< the name told first; nullptr: nothing told
        int                          myEdges;
    } THE_CASES[] = {
        { "group member, groups as parts", aInGroup, 1, "MEMBER", 2 },
        { "group member, groups as layers", aInGroup, 0, "MEMBER", 2 },
        { "member of a placed subfigure", aInSubfigure, 0, "MEMBER", 2 },
        { "member of a group in a subfigure and a root", aGroupInSubfigure, 0, "MEMBER", 4 },
        { "member of a group in a subfigure", aGroupInSubfigure, 1, "MEMBER", 2 },
        { "segment of a grouped composite curve", aSegment, 1, nullptr, 2 },
        { "loose member of an assembly", aLoose, 0, nullptr, 1 },
        { "bare instance", aBareBlanked, 0, "PART", 2 },
        { "bare instance of a blanked definition", aBareBothBlanked, 0, "PART", 2 },
        { "definition of a bare instance", aBareOfBlanked, 0, nullptr, 2 },
    };
    int anIndex = 0;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const std::string    aFile = WriteTemp ("blanked-member" + std::to_string (anIndex++) + ".igs", aCase.myFile.Text());
        IGESTest::LogCapture aLog;
        const Summary        aRead = Read (aFile, false, false, aCase.myGroupMode);
        ASSERT_TRUE (aRead.IsTransferred);
        EXPECT_EQ (aLog.Count ("blanked"), aCase.myFirst ? 1u : 0u) << aLog.Text();
        if (aCase.myFirst) {
            EXPECT_EQ (aLog.Count ("IGES: 1 blanked entity(ies) are read as shown, the first \"" + std::string (aCase.myFirst) + "\""), 1u)
                << aLog.Text();
        }
        EXPECT_EQ (aRead.Edges, aCase.myEdges);
    }
}

} // namespace IGESConversion_ReaderTestLocal

namespace IGESConversion_ReaderTestLongCurves {

// A composite curve of thousands of lines end to end reads as one connected
// wire, healed in moments: its wire once came with a vertex pair at every
// junction, mended one by one (minutes for 10,000 lines). The time bound is
// generous; the stress figures are in the IGES seeds' --hostile files.
TEST (IGESConversion_Reader, LongCompositeCurvesAreOneWire)
{
    const int             aCount = 3000;
    IGESTest::FileBuilder aBuilder;
    std::string           aMembers;
    for (int i = 0; i < aCount; ++i) {
        aBuilder.Add (110, 0, "110," + std::to_string (i) + ".," + std::to_string (i % 2) + ".,0.," + std::to_string (i + 1) + ".,"
                                  + std::to_string ((i + 1) % 2) + ".,0.;");
        aMembers += "," + std::to_string (2 * i + 1);
    }
    aBuilder.Add (102, 0, "102," + std::to_string (aCount) + aMembers + ";");
    const std::string aPath = VeltoTest::TempDir() + "/zigzag.igs";
    std::ofstream (aPath, std::ios::binary) << aBuilder.Text();
    for (const bool isConcurrent : { false, true }) {
        velto::IGES_Reader aReader;
        aReader.Parameters().DelayedConversion()   = false;
        aReader.Parameters().Impl()->myConcurrency = isConcurrent;
        velto::ModelData_Model aModel ((velto::Base_UTF16String()));
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
        ASSERT_TRUE (aReader.Transfer (aModel));
        const TopoDS_Shape aShape = velto::ModelData_ShapeConverter::Convert (aModel);
        TopTools_IndexedMapOfShape aWires, anEdges, aVertices;
        TopExp::MapShapes (aShape, TopAbs_WIRE, aWires);
        TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
        TopExp::MapShapes (aShape, TopAbs_VERTEX, aVertices);
        EXPECT_EQ (aWires.Extent(), 1);
        EXPECT_EQ (anEdges.Extent(), aCount);
        EXPECT_EQ (aVertices.Extent(), aCount + 1);
    }
}

} // namespace IGESConversion_ReaderTestLongCurves
