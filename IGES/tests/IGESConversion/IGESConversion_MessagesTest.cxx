// The drivers' Fail and Warning messages: each one once, from a small file
// made to cause it, attached (and so logged) with its gravity and counted
// in the job's read/write information.

#include <Velto/tests/common/VeltoTest.hxx>

#include <IGESTest.hxx>

#include <IGES_ReaderParameters.hxx>
#include <IGESG_DriverContext.hxx>
#include <IGESG_GeneratorHelper.hxx>
#include <IGESGTopo_TopoEntityDriverHelper.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_RWInfo.hxx>

#include <string>
#include <vector>

namespace IGESConversion_MessagesTestLocal {

namespace vi = velto::internal;

// Expected severity of a message. It decides two things in the test below: the level word looked
// for in the log line ("ERROR" for Fail, "WARNING" for Warning) and which of the two counters has
// to have grown.
enum Gravity
{
    Fail,
    Warning
};

// One entity of a test file, handed field by field to the file builder. It stays an aggregate so
// that table rows can be brace-initialised, and the default of Matrix lets a row stop after
// Parameters.
struct Entity
{
    // Repeated as the first number of Parameters in every entry here, so changing an entity's type
    // means editing both places.
    int         Type;
    int         Form;
    // Comma-separated values ending in a semicolon, passed on as they stand. References to other
    // entities are Directory Entry numbers: in "102,2,1,3;" the 2 is a count, and 1 and 3 name the
    // first and second entity of the row. Inserting an entity at the front of a row shifts every
    // later number by 2, so the references have to be rewritten with it.
    std::string Parameters;
    std::string Matrix {}; //!< Directory Entry number of its matrix, if any
};

struct MessageCase
{
    // Searched for as a substring of a log line, so it must match the driver's text character by
    // character. A short message also matches inside a longer one: "Invalid radius" is contained
    // in "Invalid radius or semi-angle".
    const char*         Message;
    Gravity             TheGravity;
    int                 Kind;
    //! Directory Entry numbers are 1, 3, 5, ... in this order; the last
    //! entity is converted.
    std::vector<Entity> Entities;
};

// The two values Kind takes in the table: curve and surface rows ask for G3, while rows on faces,
// boundaries, shells, solids, edge lists and loops ask for SH.
const int G3 = vi::IGESG_DriverContext::Geometry3d;
const int SH = vi::IGESG_DriverContext::Shape;

// Shared pieces: a unit B-spline patch (C1), a point at the origin and the
// z direction, a line of zero length.
const Entity THE_PATCH { 128, 0, "128,1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.,"
                                 "0.,1.,0.,1.,1.,0.,0.,1.,0.,1.;" };
const Entity THE_ORIGIN { 116, 0, "116,0.,0.,0.;" };
const Entity THE_Z { 123, 0, "123,0.,0.,1.;" };
// Start and end are both (1, 2, 3). Besides having its own row, it serves as the child that cannot
// be converted in rows about composite curves, offsets, swept surfaces and edge lists.
const Entity THE_DOT { 110, 0, "110,1.,2.,3.,1.,2.,3.;" };
// The valid counterpart of THE_DOT, from the origin to (1, 0, 0), for rows where the fault has to
// lie in another entity or in the reference to it.
const Entity THE_LINE { 110, 0, "110,0.,0.,0.,1.,0.,0.;" };

const std::vector<MessageCase>& Cases()
{
    // Built on the first call, which comes from a test body, so the shared entities above are
    // already constructed when they are copied in. The returned reference stays valid until the
    // program ends.
    static const std::vector<MessageCase> THE_CASES = {
        // Curves.
        { "Line has zero length", Fail, G3, { THE_DOT } },
        { "Circle has zero radius", Fail, G3, { { 100, 0, "100,0.,1.,1.,1.,1.,1.,1.;" } } },
        { "Not enough points to build a polyline", Fail, G3, { { 106, 11, "106,1,2,0.,1.,1.,1.,1.;" } } },
        { "Failed to convert segment 0", Warning, G3, { THE_DOT, THE_LINE, { 102, 0, "102,2,1,3;" } } },
        { "Composite curve has no convertible segments", Fail, G3, { THE_DOT, { 102, 0, "102,1,1;" } } },
        { "Conic coefficients define no ellipse, hyperbola or parabola", Fail, G3,
          { { 104, 1, "104,0.,0.,0.,0.,0.,1.,0.,1.,0.,1.,0.;" } } },
        { "Cannot select the branch of the parent conic curve", Fail, G3, { { 104, 3, "104,0.,0.,1.,-4.,0.,0.,0.,1.,2.,1.,-2.;" } } },
        { "Unsupported offset distance flag (2) encountered. Only value of 1 is supported.", Fail, G3,
          { THE_LINE, { 130, 0, "130,1,2,0,0,1.,0.,1.,1.,0.,0.,1.,0.,1.;" } } },
        { "Null normal vector specified", Fail, G3, { THE_LINE, { 130, 0, "130,1,1,0,0,1.,0.,1.,1.,0.,0.,0.,0.,1.;" } } },
        { "Failed to convert basis curve", Fail, G3, { THE_DOT, { 130, 0, "130,1,1,0,0,1.,0.,1.,1.,0.,0.,1.,0.,1.;" } } },
        { "Basis curve is C0-continous", Fail, G3,
          { { 106, 12, "106,2,3,0.,0.,0.,1.,0.,0.,1.,1.,0.;" }, { 130, 0, "130,1,1,0,0,1.,0.,1.,1.,0.,0.,1.,0.,2.;" } } },
        { "Transformation matrix is not a rigid motion with uniform scale; it is ignored", Warning, G3,
          { { 124, 0, "124,1.,1.,0.,0.,0.,1.,0.,0.,0.,0.,1.,0.;" }, { 110, 0, "110,0.,0.,0.,1.,0.,0.;", "1" } } },
        // Surfaces.
        { "Invalid data", Fail, G3, { { 108, 0, "108,0.,0.,0.,1.,0,0.,0.,0.,0.;" } } },
        { "Location and/or normal are not defined", Fail, G3, { THE_ORIGIN, { 123, 0, "123,0.,0.,0.;" }, { 190, 0, "190,1,3;" } } },
        { "Form is 1 but reference direction is not defined", Warning, G3, { THE_ORIGIN, THE_Z, { 190, 1, "190,1,3;" } } },
        { "Reference direction is parallel to the axis; the default X direction is used", Warning, G3,
          { THE_ORIGIN, THE_Z, { 190, 1, "190,1,3,3;" } } },
        { "Invalid radius", Fail, G3, { THE_ORIGIN, THE_Z, { 192, 0, "192,1,3,0.;" } } },
        { "Invalid radius or semi-angle", Fail, G3, { THE_ORIGIN, THE_Z, { 194, 0, "194,1,3,1.,0.;" } } },
        { "Failed to convert a generatrix", Fail, G3, { THE_LINE, THE_DOT, { 120, 0, "120,1,3,0.,1.;" } } },
        { "Failed to convert an axis", Fail, G3, { THE_ORIGIN, THE_LINE, { 120, 0, "120,1,3,0.,1.;" } } },
        { "Failed to convert a directrix", Fail, G3, { THE_DOT, { 122, 0, "122,1,1.,0.,0.;" } } },
        { "Null length extrusion. Cannot convert a surface", Fail, G3, { THE_LINE, { 122, 0, "122,1,0.,0.,0.;" } } },
        { "Failed to convert a basis surface", Fail, G3, { THE_ORIGIN, THE_Z, { 192, 0, "192,1,3,0.;" }, { 140, 0, "140,0.,0.,1.,1.,5;" } } },
        { "Basis surface is not smooth enough for an offset", Fail, G3,
          { { 128, 0, "128,2,1,1,1,0,0,1,0,0,0.,0.,1.,2.,2.,0.,0.,1.,1.,1.,1.,1.,1.,1.,1.,0.,0.,0.,1.,0.,1.,2.,0.,0.,0.,1.,0.,"
                      "1.,1.,1.,2.,1.,0.,0.,2.,0.,1.;" },
            { 140, 0, "140,0.,0.,1.,1.,1;" } } },
        // Faces and their boundaries.
        { "Failed to convert underlying surface", Fail, SH, { THE_ORIGIN, THE_Z, { 192, 0, "192,1,3,0.;" }, { 144, 0, "144,5,0,0,0;" } } },
        { "No outer boundary specified. Surface not converted", Fail, SH,
          { THE_ORIGIN, THE_Z, { 190, 0, "190,1,3;" }, { 144, 0, "144,5,0,0,0;" } } },
        { "No available curve representations", Fail, SH, { THE_PATCH, { 142, 0, "142,0,1,0,0,0;" }, { 144, 0, "144,1,1,0,3;" } } },
        { "Skipping face without subshapes", Warning, SH, { THE_PATCH, { 142, 0, "142,0,1,0,0,0;" }, { 144, 0, "144,1,1,0,3;" } } },
        // A model-space boundary 5 above the unit patch: the kernel would
        // project it for nothing.
        { "Boundary curves lie far from the surface. Face not converted", Fail, SH,
          { THE_PATCH, { 110, 0, "110,0.,0.,5.,1.,0.,5.;" }, { 142, 0, "142,0,1,0,3,0;" }, { 144, 0, "144,1,1,0,5;" } } },
        { "Failed to compute surface parametrization", Fail, SH,
          { { 108, 0, "108,0.,0.,1.,0.,0,0.,0.,0.,0.;" }, THE_LINE, { 142, 0, "142,0,1,3,0,0;" }, { 144, 0, "144,1,1,0,5;" } } },
        { "No boundaries specified. Surface not converted", Fail, SH, { THE_ORIGIN, THE_Z, { 190, 0, "190,1,3;" }, { 143, 0, "143,0,5,0;" } } },
        { "No explicit loops specified. Naturally bounded face created", Warning, SH, { THE_PATCH, { 510, 1, "510,1,0,1;" } } },
        { "Shell contains no faces", Fail, SH, { { 514, 1, "514,0;" } } },
        { "Skipping shell without subshapes", Fail, SH,
          { THE_ORIGIN, THE_Z, { 192, 0, "192,1,3,0.;" }, { 510, 1, "510,5,0,1;" }, { 514, 1, "514,1,7,1;" } } },
        { "Skipping solid without subshapes", Fail, SH,
          { THE_ORIGIN, THE_Z, { 192, 0, "192,1,3,0.;" }, { 510, 1, "510,5,0,1;" }, { 514, 1, "514,1,7,1;" }, { 186, 0, "186,9,1,0;" } } },
        // Edge lists and loops.
        { "Failed to convert curve of index 0", Fail, SH,
          { THE_DOT, { 502, 1, "502,2,1.,2.,3.,1.,2.,3.;" }, { 504, 1, "504,1,1,3,1,3,2;" } } },
        { "Vertex index out of range at index 0", Fail, SH,
          { THE_LINE, { 502, 1, "502,2,0.,0.,0.,1.,0.,0.;" }, { 504, 1, "504,1,1,3,1,3,5;" } } },
        { "Null edge with index 0", Warning, SH, { { 508, 1, "508,1,0,0,1,1,0;" } } },
        { "Neither VertexList or EdgeList specified at index 0. Skipped", Warning, SH, { THE_LINE, { 508, 1, "508,1,0,1,1,1,0;" } } },
        { "Mismatched edge type at index 0. Skipped", Warning, SH,
          { THE_LINE, { 502, 1, "502,2,0.,0.,0.,1.,0.,0.;" }, { 504, 1, "504,1,1,3,1,3,2;" }, { 508, 1, "508,1,1,5,1,1,0;" } } },
        { "Failed to convert edge with index 0", Warning, SH,
          { THE_LINE, { 502, 1, "502,2,0.,0.,0.,1.,0.,0.;" }, { 504, 1, "504,1,1,3,1,3,2;" }, { 508, 1, "508,1,0,5,7,1,0;" } } },
    };
    return THE_CASES;
}

TEST (IGESConversion_Messages, EveryMessageWithItsGravity)
{
    // Builder, model, counters, generator and log capture are all created inside the loop, so a
    // message or count from one row cannot satisfy the next.
    for (const MessageCase& aCase : Cases()) {
        // All rows share one test, so this is what names the failing row in the report.
        SCOPED_TRACE (aCase.Message);
        IGESTest::FileBuilder aBuilder;
        for (const Entity& anEntity : aCase.Entities) {
            IGESTest::DirectoryFields aFields;
            aFields.Matrix = anEntity.Matrix;
            // The order of these calls has to follow the row, since the references in Parameters
            // rely on it.
            aBuilder.Add (anEntity.Type, anEntity.Form, anEntity.Parameters, aFields);
        }
        // Starts as false, so the assertion below also fails if parsing never sets it. A failed
        // ASSERT leaves the whole test, and the remaining rows are not run; the EXPECT checks
        // further down let the loop go on.
        bool                    isParsed = false;
        const IGESTest::ModelPtr aModel = IGESTest::ParseText (aBuilder.Text(), false, &isParsed);
        ASSERT_TRUE (isParsed);
        // Number of the last entity: n entities are numbered 1 to 2n - 1. The solid row has six,
        // so its 186 entity is 11 and refers to the shell before it as 9.
        const vi::IGESSchema_EntityPtr anEntity = aModel->Find (2 * aCase.Entities.size() - 1);
        ASSERT_TRUE (anEntity);

        // Kept here as well as given to the generator, because the counters are read from it after
        // the conversion.
        const std::shared_ptr<vi::Base_RWInfo>            anInfo = vi::Base_RWInfo::Create();
        const boost::shared_ptr<vi::Base_GeneratorV2> aGen =
            vi::IGESG_GeneratorHelper::Create (velto::Base_UTF16String(), std::make_shared<vi::IGES_ReaderParametersImpl>(), anInfo);
        // Has to exist before Convert runs, as the lines searched below are the ones logged during
        // that call.
        IGESTest::LogCapture                    aLog;
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<vi::Base_Binder>   aBinder;
        // aResult and aBinder are not examined afterwards. A row is judged by log and counters
        // alone, so a passing Warning row does not show that a shape was built.
        vi::IGESGTopo_TopoEntityDriverHelper::Convert (anEntity, *aGen, aCase.Kind, aResult, aBinder, false);
        // The message's own log line carries its gravity.
        const std::string aLevel = aCase.TheGravity == Fail ? "ERROR" : "WARNING";
        bool              isLogged = false;
        for (const std::string& aLine : IGESTest::Lines (aLog.Text())) {
            // Text and level must occur in the same line. One file can cause several messages of
            // different gravity: the rows "No available curve representations" (Fail) and
            // "Skipping face without subshapes" (Warning) use identical entities, so a level found
            // elsewhere in the log would prove nothing.
            isLogged = isLogged || (aLine.find (aCase.Message) != std::string::npos && aLine.find (aLevel) != std::string::npos);
        }
        EXPECT_TRUE (isLogged) << aLog.Text();
        if (aCase.TheGravity == Fail) {
            // A lower bound, not an exact count, because a failing child can make its parents
            // report too, as when a cylinder of zero radius leaves first a face and then a shell
            // empty.
            EXPECT_GE (anInfo->myFailCount.load(), 1u);
        } else {
            EXPECT_GE (anInfo->myWarningCount.load(), 1u);
        }
    }
}

} // namespace IGESConversion_MessagesTestLocal
