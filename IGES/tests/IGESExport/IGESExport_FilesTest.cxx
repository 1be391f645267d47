// Real models written by the IGES writer and read back by the kernel's IGES
// reader and by our own: the shared IGES files as our reader reads them, and
// the shared B-rep files, in both ways of writing solids, compared with the
// model written.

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
    //! Relative tolerance of areas and volumes read by the kernel against
    //! the model written, by write mode (MSBO, BS) and curve mode (default,
    //! with parameter-space curves). Where it is above 1e-6 the loss is not
    //! the writer's:
    //! - without parameter-space curves (the default) a reader projects the
    //!   model's edge curves onto the surfaces again, and the edges of these
    //!   models lie up to their tolerance off them (cylinder, PRO20359-L1,
    //!   bearing, bottle); with the curves written they read back exactly;
    //! - the spring's model has a face whose loop crosses itself in its
    //!   surface's parameters: the kernel's repair of bounded surfaces cuts
    //!   it (3e-3 of that face), its solids keep it;
    //! - on a cone that does not start at its apex the kernel takes the v of
    //!   a parameter-space curve for the length along the generatrix, where
    //!   IGES (and our reader) measure it along the axis (Bottom, MSBO).
    double Kernel[2][2];
    //! The same for our own reader, by curve mode and write mode; 0 where
    //! it misreads the file (its own faults, see the table).
    double Ours[2][2];
};

//! Areas and volumes are integrated to this relative accuracy: the kernel's
//! default fixed-order rule is off by up to 1e-3 on these models, and by
//! different amounts for the model and its reading.
const double THE_ACCURACY = 1e-7;

const FileCase THE_FILES[] = {
    { "iges/OCC8842_cone_CATIA.igs", { { 1e-6, 1e-6 }, { 1e-6, 1e-6 } }, { { 1e-6, 1e-6 }, { 1e-6, 1e-6 } } },
    { "iges/OCC8842_cylinder_Ideas.igs", { { 3e-6, 1e-6 }, { 1e-6, 1e-6 } }, { { 3e-6, 2e-6 }, { 1e-6, 1e-6 } } },
    // Our reader projects the edge curves of this face differently from the
    // kernel.
    { "iges/PRO20359-L1.igs", { { 2e-6, 2e-6 }, { 1e-6, 1e-6 } }, { { 1e-4, 1e-4 }, { 2e-6, 2e-6 } } },
    { "iges/bearing.iges", { { 3e-5, 3e-5 }, { 1e-6, 1e-6 } }, { { 3e-5, 3e-5 }, { 1e-6, 1e-6 } } },
    { "iges/bug22869_Spring.igs", { { 1e-6, 2e-3 }, { 1e-6, 2e-3 } }, { { 5e-5, 2e-3 }, { 5e-5, 2e-3 } } },
    // The writer lays parameter-space curves on tori out u round the axis;
    // the kernel's writer, and our reader with it, take u round the tube:
    // our reader misreads those solids (Ball, bottle, Bottom with p-curves).
    { "brep/Ball.brep", { { 1e-6, 1e-6 }, { 1e-6, 1e-6 } }, { { 1e-6, 1e-6 }, { 0., 1e-6 } } },
    // Our reader reads the bounded surfaces 4e-4 small, invalid, unless the
    // parameter-space curves are written.
    { "brep/bottle.brep", { { 3e-6, 1e-6 }, { 1e-6, 1e-6 } }, { { 3e-6, 0. }, { 0., 1e-6 } } },
    { "brep/face1.brep", { { 1e-6, 1e-6 }, { 1e-6, 1e-6 } }, { { 1e-6, 1e-6 }, { 1e-6, 1e-6 } } },
    { "brep/wedge_ok.brep", { { 1e-6, 1e-6 }, { 1e-6, 1e-6 } }, { { 1e-6, 1e-6 }, { 1e-6, 1e-6 } } },
    { "brep/Bottom.brep", { { 1e-6, 1e-6 }, { 1e-3, 1e-6 } }, { { 1e-6, 1e-6 }, { 0., 1e-6 } } },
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
    const FileCase& aCase      = std::get<0> (GetParam());
    const int       aMode      = std::get<1> (GetParam());
    const bool      hasPCurves = std::get<2> (GetParam());
    const std::string aSource = VeltoTest::DataPath (aCase.Name);
    VELTO_REQUIRE_DATA (aSource);
    velto::ModelData_Model aModel;
    ASSERT_TRUE (Load (aSource, aModel));
    Shapes aShapes;
    aModel.Accept (aShapes);
    const VeltoTest::ShapeMeasures anExpected = VeltoTest::Measure (aShapes.Compound, THE_ACCURACY);

    const std::string aPath = VeltoTest::TempDir() + "/out.igs";
    velto::IGES_Writer aWriter;
    aWriter.Parameters().WriteMode() = aMode;
    if (hasPCurves) {
        static_cast<velto::internal::IGES_WriterParametersImpl&> (*aWriter.Parameters().Impl()).myCurveMode = 1;
    }
    ASSERT_TRUE (IGESExport::Write (aWriter, aModel, aPath));
    const int aModeIndex = aMode == 1 ? 0 : 1;
    const auto aCompare  = [&] (const VeltoTest::ShapeMeasures& theRead, double theTolerance) {
        EXPECT_EQ (theRead.Faces, anExpected.Faces);
        EXPECT_NEAR (theRead.Area, anExpected.Area, theTolerance * anExpected.Area);
        if (aMode == 1) {
            EXPECT_EQ (theRead.Solids, anExpected.Solids);
            EXPECT_NEAR (theRead.Volume, anExpected.Volume, theTolerance * anExpected.Volume);
        }
    };
    {
        SCOPED_TRACE ("kernel");
        std::string aFailures;
        const VeltoTest::ShapeMeasures aRead =
            VeltoTest::Measure (IGESExport::ReadWithKernel (aPath, &aFailures), THE_ACCURACY);
        EXPECT_TRUE (aFailures.empty()) << aFailures;
        aCompare (aRead, aCase.Kernel[hasPCurves ? 1 : 0][aModeIndex]);
    }
    const double anOurs = aCase.Ours[hasPCurves ? 1 : 0][aModeIndex];
    if (anOurs > 0.) {
        SCOPED_TRACE ("our reader");
        velto::ModelData_Model aBack;
        ASSERT_TRUE (Load (aPath, aBack));
        Shapes aRead;
        aBack.Accept (aRead);
        aCompare (VeltoTest::Measure (aRead.Compound, THE_ACCURACY), anOurs);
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
// reader measures v along the generatrix instead; see the file table).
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
