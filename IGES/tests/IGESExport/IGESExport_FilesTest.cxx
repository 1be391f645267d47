// Real models written by the IGES writer and read back by the kernel's IGES
// reader: the shared IGES files as our reader reads them, and the shared
// B-rep files, in both ways of writing solids.

#include <IGESExport.hxx>

#include <ModelData_Instance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Transformation.hxx>
#include <TopoDS_Compound.hxx>

#include <IGES_Reader.hxx>
#include <IGES_WriterParameters.hxx>
#include <ModelData_BodyList.hxx>

#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>

namespace {

struct FileCase
{
    const char* Name;
    //! Relative tolerance of areas and volumes. Where it is above 1e-6, the
    //! written edges are the kit's (our reader's curves of a file, or the
    //! approximated 3D curves of a B-rep edge) and the kernel projects them
    //! onto the surfaces again when it reads: its faces differ by that much.
    double Tolerance;
    //! The same for faces written as bounded surfaces, where it differs.
    double BoundedTolerance;
    //! The same for solids (not bounded surfaces) written with
    //! parameter-space curves; 0 where the
    //! kernel cannot read them: on a cone that does not start at its apex,
    //! it takes the v of a parameter-space curve for the length along the
    //! generatrix, where IGES (and our reader) measure it along the axis.
    double PCurveTolerance;
};

const FileCase THE_FILES[] = {
    { "iges/OCC8842_cone_CATIA.igs", 1e-6, 1e-6, 1e-6 }, { "iges/OCC8842_cylinder_Ideas.igs", 5e-4, 5e-4, 5e-4 },
    { "iges/PRO20359-L1.igs", 5e-5, 5e-5, 5e-5 },        { "iges/bearing.iges", 5e-5, 5e-5, 5e-5 },
    { "iges/bug22869_Spring.igs", 2e-4, 2e-3, 3e-4 },    { "brep/Ball.brep", 5e-6, 1e-6, 5e-6 },
    { "brep/bottle.brep", 5e-5, 5e-6, 5e-5 },            { "brep/face1.brep", 1e-6, 1e-6, 1e-6 },
    { "brep/wedge_ok.brep", 1e-6, 1e-6, 1e-6 },          { "brep/Bottom.brep", 1e-5, 1e-6, 0. },
};

bool IsBRep (const std::string& thePath)
{
    return thePath.size() > 5 && thePath.compare (thePath.size() - 5, 5, ".brep") == 0;
}

//! The model of a shared file: our reader's for IGES, one part for B-rep.
bool Load (const std::string& thePath, velto::ModelData_Model& theModel)
{
    if (IsBRep (thePath)) {
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        if (!BRepTools::Read (aShape, thePath.c_str(), aBuilder)) {
            return false;
        }
        theModel.AddRoot (IGESExport::Part (aShape, "part"));
        return true;
    }
    velto::IGES_Reader aReader;
    return aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) && aReader.Transfer (theModel);
}

//! Every B-rep body of the model's parts, placed, in one compound.
class Shapes : public velto::ModelData_Model::ElementVisitor
{
public:
    Shapes() { myBuilder.MakeCompound (Compound); }

    void operator() (const velto::ModelData_Part& thePart) override
    {
        const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
        if (aRep.IsNull()) {
            return;
        }
        const velto::ModelData_BodyList& aBodies = aRep.Get();
        for (size_t i = 0; !aBodies.IsNull() && i < aBodies.Size(); ++i) {
            myBuilder.Add (Compound, static_cast<const TopoDS_Shape&> (aBodies.Element (i)).Moved (myPlacement));
        }
    }
    bool VisitEnter (const velto::ModelData_Assembly&) override { return true; }
    void VisitLeave (const velto::ModelData_Assembly&) override {}
    bool VisitEnter (const velto::ModelData_Instance& theInstance) override
    {
        myStack.push_back (myPlacement);
        if (theInstance.HasTransformation()) {
            myPlacement = myPlacement * TopLoc_Location (static_cast<const gp_Trsf&> (theInstance.Transformation()));
        }
        return true;
    }
    void VisitLeave (const velto::ModelData_Instance&) override
    {
        myPlacement = myStack.back();
        myStack.pop_back();
    }

    TopoDS_Compound Compound;

private:
    BRep_Builder                 myBuilder;
    TopLoc_Location              myPlacement;
    std::vector<TopLoc_Location> myStack;
};

//! File, write mode, and whether p-curves are written (curve mode 1) or the
//! default is kept.
class IGESExport_FilesTest : public ::testing::TestWithParam<std::tuple<FileCase, int, bool> >
{
};

TEST_P (IGESExport_FilesTest, KernelReadsTheModelWritten)
{
    const FileCase& aCase = std::get<0> (GetParam());
    const bool hasPCurves = std::get<2> (GetParam());
    if (hasPCurves && std::get<1> (GetParam()) == 1 && aCase.PCurveTolerance == 0.) {
        GTEST_SKIP() << "the kernel misreads parameter-space curves on its cones";
    }
    const std::string aSource = VeltoTest::DataPath (aCase.Name);
    VELTO_REQUIRE_DATA (aSource);
    velto::ModelData_Model aModel;
    ASSERT_TRUE (Load (aSource, aModel));
    // An IGES file is compared with the kernel's reading of it: our reader's
    // own differences from the kernel are its tests' business.
    VeltoTest::ShapeMeasures anExpected;
    if (IsBRep (aSource)) {
        Shapes aShapes;
        aModel.Accept (aShapes);
        anExpected = VeltoTest::Measure (aShapes.Compound);
    } else {
        anExpected = VeltoTest::Measure (IGESExport::ReadWithKernel (aSource));
    }

    const std::string aPath = VeltoTest::TempDir() + "/out.igs";
    velto::IGES_Writer aWriter;
    aWriter.Parameters().WriteMode() = std::get<1> (GetParam());
    if (hasPCurves) {
        static_cast<velto::internal::IGES_WriterParametersImpl&> (*aWriter.Parameters().Impl()).myCurveMode = 1;
    }
    ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));
    std::string aFailures;
    const VeltoTest::ShapeMeasures aRead = VeltoTest::Measure (IGESExport::ReadWithKernel (aPath, &aFailures));
    EXPECT_TRUE (aFailures.empty()) << aFailures;
    EXPECT_EQ (aRead.Faces, anExpected.Faces);
    const double aTolerance = std::get<1> (GetParam()) != 1 ? aCase.BoundedTolerance
                            : hasPCurves                 ? aCase.PCurveTolerance
                                                         : aCase.Tolerance;
    EXPECT_NEAR (aRead.Area, anExpected.Area, aTolerance * anExpected.Area);
    if (std::get<1> (GetParam()) == 1) {
        EXPECT_EQ (aRead.Solids, anExpected.Solids);
        EXPECT_NEAR (aRead.Volume, anExpected.Volume, aTolerance * anExpected.Volume);
    }
}

INSTANTIATE_TEST_SUITE_P (Files, IGESExport_FilesTest, ::testing::Combine (::testing::ValuesIn (THE_FILES), ::testing::Values (1, 0), ::testing::Bool()),
                          [] (const ::testing::TestParamInfo<std::tuple<FileCase, int, bool> >& theInfo) {
                              std::string aName = std::get<0> (theInfo.param).Name;
                              for (char& c : aName) {
                                  if (!isalnum (static_cast<unsigned char> (c))) {
                                      c = '_';
                                  }
                              }
                              return aName + (std::get<1> (theInfo.param) == 1 ? "_MSBO" : "_BS")
                                   + (std::get<2> (theInfo.param) ? "_PCurves" : "");
                          });

// Parameter-space curves on a cone are written with v along the axis, as
// IGES measures it: our reader gets the frustum back exactly (the kernel's
// reader measures v along the generatrix instead; see PCurveTolerance).
TEST (IGESExport_FilesTest, FrustumWithParameterCurvesReadsBack)
{
    const TopoDS_Shape aFrustum = BRepPrimAPI_MakeCone (3., 6., 9.).Shape();
    const VeltoTest::ShapeMeasures anExpected = VeltoTest::Measure (aFrustum);
    for (const int aMode : { 1, 0 }) {
        SCOPED_TRACE (aMode);
        velto::IGES_Writer aWriter;
        aWriter.Parameters().WriteMode() = aMode;
        static_cast<velto::internal::IGES_WriterParametersImpl&> (*aWriter.Parameters().Impl()).myCurveMode = 1;
        const std::string aPath = VeltoTest::TempDir() + "/frustum.igs";
        ASSERT_TRUE (IGESExport::Write (aWriter, IGESExport::SinglePart (aFrustum, "frustum"), aPath));
        velto::ModelData_Model aModel;
        ASSERT_TRUE (Load (aPath, aModel));
        Shapes aShapes;
        aModel.Accept (aShapes);
        const VeltoTest::ShapeMeasures aRead = VeltoTest::Measure (aShapes.Compound);
        EXPECT_EQ (aRead.Faces, anExpected.Faces);
        EXPECT_NEAR (aRead.Area, anExpected.Area, 1e-6 * anExpected.Area);
        if (aMode == 1) {
            EXPECT_NEAR (aRead.Volume, anExpected.Volume, 1e-6 * anExpected.Volume);
        }
    }
}

} // namespace
