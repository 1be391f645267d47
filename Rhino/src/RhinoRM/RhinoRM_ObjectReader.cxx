/*
 * Turns the class records of a 3dm archive into the curves, surfaces, meshes, B-reps, points,
 * extrusions and block references of the model. A record is opened by BeginClass, whose id picks
 * the reader of its data, and closed by EndClass, which passes over what that reader left; the two
 * must be paired. Readers nest through ReadCurveClass, ReadSurfaceClass and ReadMeshClass, since
 * polycurves, swept surfaces and B-reps hold records of their own. They share one archive
 * position, so fields are consumed in file order even when their values are dropped. Data that
 * contradicts itself throws RhinoBase_Error, while an unread class or layout gives a null result
 * and the archive moves on.
 */
#include <RhinoRM_ObjectReader.hxx>

#include <Base_Logger.hxx>

#include <algorithm>
#include <cmath>
#include <set>
#include <cstring>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace {

// The chunks of one class record: the class chunk encloses the id chunk, the data chunk and
// whatever follows up to the end mark, the order in which BeginClass and EndClass walk them. The
// last code is that of the chunks bounding a B-rep's tables and the optional parts of a mesh.
const uint32_t RhinoRM_ClassCode     = 0x00027FFAu;
const uint32_t RhinoRM_ClassIdCode   = 0x0002FFFBu;
const uint32_t RhinoRM_ClassDataCode = 0x0002FFFCu;
const uint32_t RhinoRM_ClassEndCode  = 0x80027FFFu;
const uint32_t RhinoRM_AnonCode      = 0x40008000u;

//! Ids of the classes named "4ED7D4xx-E947-11D3-BFE5-0010830122F0".
bool RhinoRM_IsFamilyA (const RhinoBase_Uuid& theId, uint8_t theLow)
{
    // The low byte of the base is zero, so the OR puts theLow in its place: with 0xDD the first
    // field compared is 0x4ED7D4DD. A base with bits set in that byte would match wrong ids. Being
    // static, it is parsed on the first call.
    static const RhinoBase_Uuid THE_BASE = RhinoBase_Uuid::FromString ("4ED7D400-E947-11D3-BFE5-0010830122F0");
    return theId.Data1 == (THE_BASE.Data1 | theLow) && theId.Data2 == THE_BASE.Data2 && theId.Data3 == THE_BASE.Data3
           && theId.Data4 == THE_BASE.Data4;
}

//! Ids of the classes named "60B5DBxx-E660-11D3-BFE4-0010830122F0".
bool RhinoRM_IsFamilyB (const RhinoBase_Uuid& theId, uint8_t theLow)
{
    static const RhinoBase_Uuid THE_BASE = RhinoBase_Uuid::FromString ("60B5DB00-E660-11D3-BFE4-0010830122F0");
    return theId.Data1 == (THE_BASE.Data1 | theLow) && theId.Data2 == THE_BASE.Data2 && theId.Data3 == THE_BASE.Data3
           && theId.Data4 == THE_BASE.Data4;
}

//! The i32 dimension of a curve: 2 or 3.
int RhinoRM_Dimension (int theValue)
{
    // NURBS surfaces pass through here as well. The bound keeps the control point stride computed
    // from the dimension between 2 and 4 doubles, the fourth being the weight of a rational 3D
    // point.
    if (theValue != 2 && theValue != 3) {
        throw RhinoBase_Error ("3dm file: a curve of dimension " + std::to_string (theValue));
    }
    return theValue;
}

//! Keeps the first of each entry of a B-rep's index lists and reports the
//! first list that repeated one, with how many did.
class RhinoRM_ObjectReader_Repeats
{
public:
    RhinoRM_ObjectReader_Repeats (const char* theOwner, const char* theEntry) : myOwner (theOwner), myEntry (theEntry) {}

    // Drops later repeats in place and keeps the order of the first occurrences, since the order
    // of a loop's trims is the order of its boundary. {7, 4, 9, 4} becomes {7, 4, 9}. A list
    // without repeats is left untouched.
    void Remove (std::vector<int>& theList, size_t theOwnerIndex)
    {
        if (theList.size() < 2) {
            return;
        }
        // A sorted copy brings equal entries together, so the usual list without repeats is
        // settled before the set is built. The original must stay unsorted, as its order is needed
        // below.
        std::vector<int> aSorted (theList);
        std::sort (aSorted.begin(), aSorted.end());
        const auto aRepeat = std::adjacent_find (aSorted.begin(), aSorted.end());
        if (aRepeat == aSorted.end()) {
            return;
        }
        std::vector<int> aKept;
        std::set<int>    aSeen;
        for (const int i : theList) {
            if (aSeen.insert (i).second) {
                aKept.push_back (i);
            }
        }
        // Details are kept for the first list alone, later ones are just counted. The entry
        // remembered is the smallest repeated one, as it comes from the sorted copy: {7, 4, 7, 4,
        // 4} gives entry 4, 3 times. The count is taken before the swap, while theList still has
        // its repeats.
        if (myNbLists++ == 0) {
            myFirst   = theOwnerIndex;
            myEntryId = *aRepeat;
            myTimes   = static_cast<size_t> (std::count (theList.begin(), theList.end(), myEntryId));
        }
        theList.swap (aKept);
    }

    // Gives one warning for the whole B-rep however many lists had repeats, and none when there
    // were none; call it after the last Remove.
    void Report() const
    {
        if (myNbLists > 0) {
            VELTO_LOG_WARNING ("3dm file: B-rep " << myOwner << " " << myFirst << " names " << myEntry << " " << myEntryId << " "
                                                  << myTimes << " times; each " << myEntry << " is used once (" << myNbLists << " "
                                                  << myOwner << "(s) repeat entries)");
        }
    }

private:
    // Kept as pointers, so the texts must outlive the object; ReadBrep passes string literals.
    const char* myOwner;
    const char* myEntry;
    size_t      myNbLists = 0, myFirst = 0, myTimes = 0;
    int         myEntryId = 0;
};

//! The parameters over which a curve of the file runs.
RhinoBase_Interval RhinoRM_Domain (const RhinoBase_Curve& theCurve)
{
    // Lines and arcs store their domain, so it is the answer unless one of the cases below
    // replaces it. Curves of the other kinds are read without setting it.
    RhinoBase_Interval aDomain = theCurve.domain;
    if (theCurve.kind == RhinoBase_Curve::Nurbs && theCurve.order >= 2 && theCurve.count >= theCurve.order
        && theCurve.knots.size() >= static_cast<size_t> (theCurve.count)) {
        // The knot vector has order + count - 2 entries, without the extra knot at either end that
        // other conventions add. With order 4 and 6 control points there are 8 knots and the curve
        // runs from knots[2] to knots[5]. The test above keeps both indices inside the vector.
        aDomain.T0 = theCurve.knots[static_cast<size_t> (theCurve.order - 2)];
        aDomain.T1 = theCurve.knots[static_cast<size_t> (theCurve.count - 1)];
    } else if ((theCurve.kind == RhinoBase_Curve::Polyline || theCurve.kind == RhinoBase_Curve::PolyCurve) && !theCurve.params.empty()) {
        aDomain.T0 = theCurve.params.front();
        aDomain.T1 = theCurve.params.back();
    }
    return aDomain;
}

//! Keeps a class per edge end (two per edge) and joins the ends that are
//! one vertex.
class RhinoRM_ObjectReader_Ends
{
public:
    // Ends are numbered 2 * edge for the start and 2 * edge + 1 for the end of the edge's 3D
    // curve. At first each is its own class, so two ends share a vertex only if Join has linked
    // them, directly or through others.
    explicit RhinoRM_ObjectReader_Ends (size_t theNbEdges) : myParent (2 * theNbEdges)
    {
        for (size_t i = 0; i < myParent.size(); ++i) {
            myParent[i] = i;
        }
    }

    size_t Find (size_t theEnd)
    {
        // The root of a class is the end that is its own parent. Each step also points the end at
        // its grandparent, which shortens the path for later calls, so Find changes the array
        // although it changes no class.
        while (myParent[theEnd] != theEnd) {
            myParent[theEnd] = myParent[myParent[theEnd]];
            theEnd           = myParent[theEnd];
        }
        return theEnd;
    }

    // Joining two ends already in one class sets a root to itself and does nothing. Otherwise the
    // first class loses its root, so a root found before a Join may be stale after it.
    void Join (size_t theFirst, size_t theSecond) { myParent[Find (theFirst)] = Find (theSecond); }

private:
    std::vector<size_t> myParent;
};

} // namespace

RhinoRM_ObjectReader::RhinoRM_ObjectReader (RhinoBase_Archive& theArchive, uint32_t theStamp)
    : myArchive (theArchive), myStamp (theStamp), myClassDepth (0)
{}

// Maps a class id to the layout its data is read with. Several ids may give one kind, as when
// later or Rhino 2 classes share a layout. An id found in no table gives Unknown, which callers
// treat as a record to pass over, not as an error.
RhinoRM_ObjectReader::ClassKind RhinoRM_ObjectReader::KindOf (const RhinoBase_Uuid& theId)
{
    // Asked once per class record: the ids are parsed once.
    static const std::pair<uint8_t, ClassKind> THE_FAMILY_A[] = {{0xDD, NurbsCurve}, {0xDE, NurbsSurface}, {0xDF, PlaneSurface},
                                                                 {0xE0, PolyCurve},  {0xDB, LineCurve},    {0xE4, Mesh},
                                                                 {0xE6, PolylineCurve}};
    // Built once from the texts on the first call, as parsing them for each record would be waste.
    // To support another class of a known layout, an entry here is enough; a new layout also needs
    // a ClassKind and a case in the readers.
    static const std::vector<std::pair<RhinoBase_Uuid, ClassKind>> THE_OTHERS = [] {
        const std::pair<const char*, ClassKind> aTexts[] = {
            {"5EAF1119-0B51-11D4-BFFE-0010830122F0", NurbsCurve}, {"4760C817-0BE3-11D4-BFFE-0010830122F0", NurbsSurface},
            {"F06FC243-A32A-4608-9DD8-A7D2C4CE2A36", Brep},       {"CF33BE2A-09B4-11D4-BFFB-0010830122F0", ArcCurve},
            {"C3101A1D-F157-11D3-BFE7-0010830122F0", Point},      {"2488F347-F8FA-11D3-BFEC-0010830122F0", PointCloud},
            {"A16220D3-163B-11D4-8000-0010830122F0", RevSurface}, {"0A8401B6-4D34-4B99-8615-1B4E723DC4E5", RevSurface},
            {"C4CD5359-446D-4690-9FF5-29059732472B", SumSurface}, {"665F6331-2A66-4CCE-81D0-B5EEBD9B5417", SumSurface},
            {"36F53175-72B8-4D47-BF1F-B4E6FC24F4B9", Extrusion},  {"F9CFB638-B9D4-4340-87E3-C56E7865D96A", InstanceRef},
            // The classes Rhino 2 wrote, of the layouts of those above: its
            // NURBS curve and surface, polycurve, and its trimmed surface and
            // B-rep (a B-rep of its own layout, read as ReadBrep tells).
            {"76A709D5-1550-11D4-8000-0010830122F0", NurbsCurve}, {"FA4FD4B5-1613-11D4-8000-0010830122F0", NurbsSurface},
            {"EF638317-154B-11D4-8000-0010830122F0", PolyCurve},  {"0705FDEF-3E2A-11D4-800E-0010830122F0", Brep},
            {"2D4CFEDB-3E2A-11D4-800E-0010830122F0", Brep}};
        std::vector<std::pair<RhinoBase_Uuid, ClassKind>> anIds;
        for (const auto& aText : aTexts) {
            anIds.emplace_back (RhinoBase_Uuid::FromString (aText.first), aText.second);
        }
        return anIds;
    }();
    for (const auto& aFamily : THE_FAMILY_A) {
        if (RhinoRM_IsFamilyA (theId, aFamily.first)) {
            return aFamily.second;
        }
    }
    if (RhinoRM_IsFamilyB (theId, 0xC5)) {
        return Brep;
    }
    for (const auto& anId : THE_OTHERS) {
        if (theId == anId.first) {
            return anId.second;
        }
    }
    return Unknown;
}

// Names a class for messages. An empty result means the id is unknown here, and ReadObject then
// falls back to the text of the id itself.
std::string RhinoRM_ObjectReader::ClassName (const RhinoBase_Uuid& theId)
{
    // Classes of objects that are not read, named as their object types are
    // (see RhinoRM_Reader): Rhino 2 wrote no type for them.
    static const std::vector<std::pair<RhinoBase_Uuid, const char*>> THE_NOT_READ = [] {
        const std::pair<const char*, const char*> aTexts[] = {{"8BD94E19-59E1-11D4-8018-0010830122F0", "text dot"}};
        std::vector<std::pair<RhinoBase_Uuid, const char*>> anIds;
        for (const auto& aText : aTexts) {
            anIds.emplace_back (RhinoBase_Uuid::FromString (aText.first), aText.second);
        }
        return anIds;
    }();
    for (const auto& anId : THE_NOT_READ) {
        if (theId == anId.first) {
            return anId.second;
        }
    }
    switch (KindOf (theId)) {
        case NurbsCurve: return "NURBS curve";
        case NurbsSurface: return "NURBS surface";
        case PlaneSurface: return "plane surface";
        case PolyCurve: return "polycurve";
        case LineCurve: return "line";
        case ArcCurve: return "arc";
        case PolylineCurve: return "polyline";
        case Mesh: return "mesh";
        case Brep: return "B-rep";
        case Point: return "point";
        case PointCloud: return "point cloud";
        case RevSurface: return "surface of revolution";
        case SumSurface: return "sum surface";
        case Extrusion: return "extrusion";
        case InstanceRef: return "block reference";
        default: break;
    }
    return std::string();
}

// Leaves the archive inside the data chunk, with the class chunk still open around it, for a
// reader to take the fields. The id chunk is closed first because the data chunk is its sibling,
// not its child. EndClass must follow whatever kind is returned, Unknown included, or the next
// record would be looked for inside this one.
RhinoRM_ObjectReader::ClassKind RhinoRM_ObjectReader::BeginClass (RhinoBase_Uuid& theId)
{
    myArchive.BeginChunk (RhinoRM_ClassCode);
    myArchive.BeginChunk (RhinoRM_ClassIdCode);
    theId = myArchive.Uuid();
    myArchive.EndChunk();
    myArchive.BeginChunk (RhinoRM_ClassDataCode);
    ++myClassDepth;
    return KindOf (theId);
}

// Closes what BeginClass opened, in reverse. It works from wherever the reader stopped in the
// data, which is why a reader may return null after the version byte alone. The reader must have
// closed the chunks it opened itself.
void RhinoRM_ObjectReader::EndClass()
{
    // What a class writes after its known fields (newer minor versions) is
    // left: the data chunk bounds it.
    myArchive.SkipToLimit();
    myArchive.EndChunk();
    --myClassDepth;
    // User data and the end mark follow the data chunk.
    while (!myArchive.AtLimit()) {
        const RhinoBase_Archive::Chunk aChunk = myArchive.BeginChunk();
        // Chunks with a body are skipped and closed. A value chunk carries its value in the header
        // and is not closed here; one that is not the end mark is passed by. The loop also ends at
        // the limit of the class chunk, so a record without an end mark does not run into the next
        // one.
        if (!aChunk.IsValue) {
            myArchive.SkipToLimit();
            myArchive.EndChunk();
        } else if (aChunk.Code == RhinoRM_ClassEndCode) {
            break;
        }
    }
    myArchive.SkipToLimit();
    myArchive.EndChunk();
}

// Fills the part of theObject that matches its class. On false, theSkipped tells what was passed
// over and the object is not to be used, though its kind may already be set. The record is closed
// in both cases, so the caller can go on to the next one; an error thrown by a reader skips that.
bool RhinoRM_ObjectReader::ReadObject (RhinoBase_Object& theObject, std::string& theSkipped)
{
    RhinoBase_Uuid  anId;
    const ClassKind aKind = BeginClass (anId);
    bool            isRead = true;
    switch (aKind) {
        case NurbsCurve: case PolyCurve: case LineCurve: case ArcCurve: case PolylineCurve:
            theObject.kind  = RhinoBase_Object::Curve;
            theObject.curve = ReadCurve (aKind);
            break;
        case NurbsSurface: case PlaneSurface: case RevSurface: case SumSurface:
            theObject.kind    = RhinoBase_Object::Surface;
            theObject.surface = ReadSurface (aKind);
            break;
        case Mesh:
            theObject.kind = RhinoBase_Object::Mesh;
            theObject.mesh = ReadMesh();
            isRead         = theObject.mesh != nullptr;
            if (!isRead) {
                theSkipped = "mesh of an old layout";
            }
            break;
        case Brep:
            theObject.kind = RhinoBase_Object::Brep;
            theObject.brep = ReadBrep();
            isRead         = theObject.brep != nullptr;
            if (!isRead) {
                theSkipped = "B-rep of an old layout";
            }
            break;
        case Point: {
            theObject.kind = RhinoBase_Object::Point;
            // The version byte of the class. It is not needed to read a point but has to be
            // consumed, or the coordinates would start one byte early.
            myArchive.U8();
            theObject.points.push_back (myArchive.Point());
            break;
        }
        case PointCloud: {
            theObject.kind = RhinoBase_Object::PointCloud;
            myArchive.U8();
            // The argument is the fewest bytes an item can take: a point is three doubles of 8
            // bytes, thus 24.
            const size_t n = myArchive.Count (24);
            theObject.points.reserve (n);
            for (size_t i = 0; i < n; ++i) {
                theObject.points.push_back (myArchive.Point());
            }
            break;
        }
        case Extrusion:
            theObject.kind      = RhinoBase_Object::Extrusion;
            theObject.extrusion = ReadExtrusion();
            isRead              = theObject.extrusion != nullptr;
            if (!isRead) {
                theSkipped = "extrusion without profile";
            }
            break;
        case InstanceRef:
            theObject.kind       = RhinoBase_Object::Reference;
            myArchive.U8();
            theObject.definition = myArchive.Uuid();
            theObject.xform      = myArchive.Xform();
            break;
        default:
            isRead     = false;
            // The class name comes from the id and not from aKind, which is Unknown here: that is
            // how a text dot gets its name.
            theSkipped = ClassName (anId);
            if (theSkipped.empty()) {
                theSkipped = "object of class " + anId.ToString();
            }
            break;
    }
    EndClass();
    return isRead;
}

// Reads a nested curve record. A class that is no curve gives a warning and null, with the record
// still closed; the caller decides what that means. A polycurve and the swept surfaces throw, an
// extrusion is skipped, and a B-rep keeps the null in its list.
RhinoBase_CurvePtr RhinoRM_ObjectReader::ReadCurveClass()
{
    RhinoBase_Uuid     anId;
    const ClassKind    aKind = BeginClass (anId);
    RhinoBase_CurvePtr aCurve;
    switch (aKind) {
        case NurbsCurve: case PolyCurve: case LineCurve: case ArcCurve: case PolylineCurve:
            aCurve = ReadCurve (aKind);
            break;
        default:
            VELTO_LOG_WARNING ("3dm file: a curve of class " << anId.ToString().c_str() << " is not read");
            break;
    }
    EndClass();
    return aCurve;
}

// The counterpart of ReadCurveClass for the surface list of a B-rep. Null keeps the place of a
// surface that was not read, so the faces' indices to the others stay right.
RhinoBase_SurfacePtr RhinoRM_ObjectReader::ReadSurfaceClass()
{
    RhinoBase_Uuid       anId;
    const ClassKind      aKind = BeginClass (anId);
    RhinoBase_SurfacePtr aSurface;
    switch (aKind) {
        case NurbsSurface: case PlaneSurface: case RevSurface: case SumSurface:
            aSurface = ReadSurface (aKind);
            break;
        default:
            VELTO_LOG_WARNING ("3dm file: a surface of class " << anId.ToString().c_str() << " is not read");
            break;
    }
    EndClass();
    return aSurface;
}

// Null for a record that is not a mesh and for a mesh of a layout ReadMesh does not take. No
// warning is given, and the B-rep is kept without that mesh.
RhinoBase_MeshPtr RhinoRM_ObjectReader::ReadMeshClass()
{
    RhinoBase_Uuid    anId;
    const ClassKind   aKind = BeginClass (anId);
    RhinoBase_MeshPtr aMesh;
    if (aKind == Mesh) {
        aMesh = ReadMesh();
    }
    EndClass();
    return aMesh;
}

RhinoBase_CurvePtr RhinoRM_ObjectReader::ReadCurve (ClassKind theKind)
{
    switch (theKind) {
        case NurbsCurve: return ReadNurbsCurve();
        case LineCurve: return ReadLine();
        case ArcCurve: return ReadArc();
        case PolylineCurve: return ReadPolyline();
        case PolyCurve: return ReadPolyCurve();
        default: break;
    }
    return RhinoBase_CurvePtr();
}

RhinoBase_SurfacePtr RhinoRM_ObjectReader::ReadSurface (ClassKind theKind)
{
    switch (theKind) {
        case NurbsSurface: return ReadNurbsSurface();
        case PlaneSurface: return ReadPlaneSurface();
        case RevSurface: return ReadRevSurface();
        case SumSurface: return ReadSumSurface();
        default: break;
    }
    return RhinoBase_SurfacePtr();
}

void RhinoRM_ObjectReader::ReadDoubles (std::vector<double>& theValues, size_t theCount)
{
    // Tested before the resize, so a damaged count cannot ask for a huge allocation. Dividing what
    // remains, instead of multiplying the count, cannot overflow: with 20 bytes left, 2 numbers
    // pass and 3 throw.
    if (theCount > myArchive.Remaining() / 8) {
        throw RhinoBase_Error ("3dm file: more numbers than the chunk holds");
    }
    theValues.resize (theCount);
    for (double& aValue : theValues) {
        aValue = myArchive.F64();
    }
}

// Reads the fields in file order and checks each count against order and dimension before the
// numbers it governs. Code that takes the curve may therefore rely on order + count - 2 knots and
// on count control points of the full stride.
std::shared_ptr<RhinoBase_Curve> RhinoRM_ObjectReader::ReadNurbsCurve()
{
    const uint8_t aVersion = myArchive.U8();
    // The high four bits are the major version and the low four the minor: 0x11 is 1.1. Only
    // another major version means another layout; fields added by a later minor one are left to
    // EndClass.
    if ((aVersion >> 4) != 1) {
        throw RhinoBase_Error ("3dm file: a NURBS curve of version " + std::to_string (aVersion >> 4));
    }
    std::shared_ptr<RhinoBase_Curve> c = std::make_shared<RhinoBase_Curve>();
    c->kind      = RhinoBase_Curve::Nurbs;
    c->dimension = RhinoRM_Dimension (myArchive.I32());
    c->rational  = myArchive.I32() != 0;
    c->order     = myArchive.I32();
    c->count     = myArchive.I32();
    // Two integers and a box that are not kept. They lie between the count and the knots, so they
    // must still be read.
    myArchive.I32();
    myArchive.I32();
    myArchive.BoundingBox();
    // This comes before the knot count is computed: with both values positive, the casts to size_t
    // below cannot wrap to huge numbers.
    if (c->order < 2 || c->count < c->order) {
        throw RhinoBase_Error ("3dm file: a NURBS curve of order " + std::to_string (c->order) + " with "
                               + std::to_string (c->count) + " control points");
    }
    const size_t aNbKnots = myArchive.Count (8);
    if (aNbKnots != static_cast<size_t> (c->order) + c->count - 2) {
        throw RhinoBase_Error ("3dm file: a NURBS curve's knot count does not match its order and control points");
    }
    ReadDoubles (c->knots, aNbKnots);
    // The weight of a rational point is stored after its coordinates, as one more double. A
    // rational 3D curve of 7 points has a stride of 4, hence 28 numbers.
    const size_t aStride = static_cast<size_t> (c->dimension) + (c->rational ? 1 : 0);
    const size_t aNbCvs  = myArchive.Count (aStride * 8);
    if (aNbCvs != static_cast<size_t> (c->count)) {
        throw RhinoBase_Error ("3dm file: a NURBS curve's control point count does not match");
    }
    ReadDoubles (c->cvs, aNbCvs * aStride);
    return c;
}

std::shared_ptr<RhinoBase_Curve> RhinoRM_ObjectReader::ReadLine()
{
    myArchive.U8();
    std::shared_ptr<RhinoBase_Curve> c = std::make_shared<RhinoBase_Curve>();
    c->kind      = RhinoBase_Curve::Line;
    c->p0        = myArchive.Point();
    c->p1        = myArchive.Point();
    c->domain    = myArchive.Interval();
    c->dimension = RhinoRM_Dimension (myArchive.I32());
    return c;
}

std::shared_ptr<RhinoBase_Curve> RhinoRM_ObjectReader::ReadArc()
{
    myArchive.U8();
    std::shared_ptr<RhinoBase_Curve> c = std::make_shared<RhinoBase_Curve>();
    c->kind   = RhinoBase_Curve::Arc;
    c->plane  = myArchive.Plane();
    c->radius = myArchive.F64();
    // These 72 bytes between the radius and the angles are not kept. The two intervals that follow
    // differ: the first is the arc's angles, the second the parameters of the curve over it.
    myArchive.Skip (72);
    c->angle     = myArchive.Interval();
    c->domain    = myArchive.Interval();
    c->dimension = RhinoRM_Dimension (myArchive.I32());
    return c;
}

std::shared_ptr<RhinoBase_Curve> RhinoRM_ObjectReader::ReadPolyline()
{
    myArchive.U8();
    std::shared_ptr<RhinoBase_Curve> c = std::make_shared<RhinoBase_Curve>();
    c->kind = RhinoBase_Curve::Polyline;
    const size_t n = myArchive.Count (24);
    c->points.reserve (n);
    for (size_t i = 0; i < n; ++i) {
        c->points.push_back (myArchive.Point());
    }
    ReadDoubles (c->params, myArchive.Count (8));
    c->dimension = RhinoRM_Dimension (myArchive.I32());
    // One parameter goes with each point, so 5 points need 5 parameters. Past this test
    // params.front() and params.back() exist, and there is at least one segment.
    if (c->params.size() != c->points.size() || n < 2) {
        throw RhinoBase_Error ("3dm file: a polyline's parameters do not match its points");
    }
    return c;
}

// Also called by ReadLegacyBrep, straight on the data without a class record around it, so it must
// not rely on BeginClass or EndClass. A segment may be a polycurve itself, in which case the
// reading recurses.
std::shared_ptr<RhinoBase_Curve> RhinoRM_ObjectReader::ReadPolyCurve()
{
    myArchive.U8();
    std::shared_ptr<RhinoBase_Curve> c = std::make_shared<RhinoBase_Curve>();
    c->kind = RhinoBase_Curve::PolyCurve;
    // Each segment is a CLASS chunk of at least its headers.
    const size_t n = myArchive.Count (0);
    myArchive.I32();
    myArchive.I32();
    myArchive.BoundingBox();
    ReadDoubles (c->params, myArchive.Count (8));
    // The parameters bound the segments: 3 segments need 4. As Count was given no item size, the
    // number of segments is held against the remaining bytes here, at 24 for the least record.
    // Refusing zero also keeps segments.front() below valid.
    if (n == 0 || c->params.size() != n + 1 || n > myArchive.Remaining() / 24) {
        throw RhinoBase_Error ("3dm file: a polycurve's parameters do not match its segments");
    }
    for (size_t i = 0; i < n; ++i) {
        RhinoBase_CurvePtr aSegment = ReadCurveClass();
        if (!aSegment) {
            throw RhinoBase_Error ("3dm file: a polycurve segment is not a curve");
        }
        c->segments.push_back (aSegment);
    }
    // A polycurve stores no dimension that is used; that of its first segment stands for the
    // whole.
    c->dimension = c->segments.front()->dimension;
    return c;
}

// Follows ReadNurbsCurve with two directions: both orders and counts are checked first, then come
// the knots of direction 0, those of direction 1 and one block of control points.
std::shared_ptr<RhinoBase_Surface> RhinoRM_ObjectReader::ReadNurbsSurface()
{
    const uint8_t aVersion = myArchive.U8();
    if ((aVersion >> 4) != 1) {
        throw RhinoBase_Error ("3dm file: a NURBS surface of version " + std::to_string (aVersion >> 4));
    }
    std::shared_ptr<RhinoBase_Surface> s = std::make_shared<RhinoBase_Surface>();
    s->kind      = RhinoBase_Surface::Nurbs;
    s->dimension = RhinoRM_Dimension (myArchive.I32());
    s->rational  = myArchive.I32() != 0;
    s->order[0]  = myArchive.I32();
    s->order[1]  = myArchive.I32();
    s->count[0]  = myArchive.I32();
    s->count[1]  = myArchive.I32();
    myArchive.I32();
    myArchive.I32();
    myArchive.BoundingBox();
    for (int d = 0; d < 2; ++d) {
        if (s->order[d] < 2 || s->count[d] < s->order[d]) {
            throw RhinoBase_Error ("3dm file: a NURBS surface of bad order or control point count");
        }
    }
    for (int d = 0; d < 2; ++d) {
        const size_t aNbKnots = myArchive.Count (8);
        if (aNbKnots != static_cast<size_t> (s->order[d]) + s->count[d] - 2) {
            throw RhinoBase_Error ("3dm file: a NURBS surface's knot count does not match");
        }
        ReadDoubles (s->knots[d], aNbKnots);
    }
    const size_t aStride = static_cast<size_t> (s->dimension) + (s->rational ? 1 : 0);
    const size_t aNbCvs  = myArchive.Count (aStride * 8);
    // The control points form a full grid. Counts of 4 and 5 need 20 points, which at a stride of
    // 4 are 80 numbers. The factors are widened before the product, as two large ints could
    // overflow.
    if (aNbCvs != static_cast<size_t> (s->count[0]) * static_cast<size_t> (s->count[1])) {
        throw RhinoBase_Error ("3dm file: a NURBS surface's control point count does not match");
    }
    ReadDoubles (s->cvs, aNbCvs * aStride);
    return s;
}

std::shared_ptr<RhinoBase_Surface> RhinoRM_ObjectReader::ReadPlaneSurface()
{
    const uint8_t                      aVersion = myArchive.U8();
    std::shared_ptr<RhinoBase_Surface> s        = std::make_shared<RhinoBase_Surface>();
    s->kind      = RhinoBase_Surface::Plane;
    s->plane     = myArchive.Plane();
    s->domain[0] = myArchive.Interval();
    s->domain[1] = myArchive.Interval();
    // The extents were added by minor version 1. Without them the parameters are taken as lengths
    // in the plane, so the extents equal the domain; reading them regardless would run past the
    // fields of an older record.
    if ((aVersion & 0x0F) >= 1) {
        s->extents[0] = myArchive.Interval();
        s->extents[1] = myArchive.Interval();
    } else {
        s->extents[0] = s->domain[0];
        s->extents[1] = s->domain[1];
    }
    return s;
}

std::shared_ptr<RhinoBase_Surface> RhinoRM_ObjectReader::ReadRevSurface()
{
    const uint8_t                      aVersion = myArchive.U8();
    std::shared_ptr<RhinoBase_Surface> s        = std::make_shared<RhinoBase_Surface>();
    s->kind  = RhinoBase_Surface::Revolution;
    s->axis0 = myArchive.Point();
    s->axis1 = myArchive.Point();
    s->angle = myArchive.Interval();
    // From major version 2 on the parameters of the rotation are stored apart from its angles. In
    // an older record the angle is its own parameter.
    s->t     = (aVersion >> 4) >= 2 ? myArchive.Interval() : s->angle;
    myArchive.BoundingBox();
    s->transposed = myArchive.I32() != 0;
    // A byte tells whether the curve follows. Both its absence and a curve of an unknown class
    // leave the pointer null, and both throw, as there is nothing to revolve.
    if (myArchive.U8()) {
        s->curve = ReadCurveClass();
    }
    if (!s->curve) {
        throw RhinoBase_Error ("3dm file: a surface of revolution without its curve");
    }
    return s;
}

std::shared_ptr<RhinoBase_Surface> RhinoRM_ObjectReader::ReadSumSurface()
{
    myArchive.U8();
    std::shared_ptr<RhinoBase_Surface> s = std::make_shared<RhinoBase_Surface>();
    s->kind   = RhinoBase_Surface::Sum;
    s->vector = myArchive.Point();
    myArchive.BoundingBox();
    // The two records follow each other, so both are read before either is tested; the vector is
    // kept as stored and not applied to the curves here.
    s->c0 = ReadCurveClass();
    s->c1 = ReadCurveClass();
    if (!s->c0 || !s->c1) {
        throw RhinoBase_Error ("3dm file: a sum surface without its curves");
    }
    return s;
}

// Takes major version 3 and returns null for others, having read just the version byte. After the
// counts come parts that are skipped, the faces, and then one buffer each for vertices, normals,
// texture coordinates, an unused one and colours. Their order is fixed, so an unused buffer is
// still read.
std::shared_ptr<RhinoBase_Mesh> RhinoRM_ObjectReader::ReadMesh()
{
    const uint8_t aVersion = myArchive.U8();
    if ((aVersion >> 4) != 3) {
        return nullptr;
    }
    std::shared_ptr<RhinoBase_Mesh> m = std::make_shared<RhinoBase_Mesh>();
    const int32_t aNbVertices = myArchive.I32();
    const int32_t aNbFaces    = myArchive.I32();
    if (aNbVertices < 0 || aNbFaces < 0) {
        throw RhinoBase_Error ("3dm file: a mesh with a negative count");
    }
    // The sum is 148 bytes of fields that are not kept. Its terms follow the stored groups, so a
    // change to one group can be made without counting the rest again.
    myArchive.Skip (4 * 16 + 2 * 8 + 16 * 4 + 4);
    for (int i = 0; i < 5; ++i) {
        // Five optional parts, each led by a byte and present when that is 1. They are bounded by
        // chunks and can be skipped without knowing their content.
        if (myArchive.U8() == 1) {
            myArchive.BeginChunk (RhinoRM_AnonCode);
            myArchive.SkipToLimit();
            myArchive.EndChunk();
        }
    }
    if (aNbFaces > 0) {
        const int32_t aSize = myArchive.I32();
        if (aSize != 1 && aSize != 2 && aSize != 4) {
            throw RhinoBase_Error ("3dm file: a mesh of face indices of " + std::to_string (aSize) + " bytes");
        }
        // A face has four indices, so 100 faces of 2-byte indices take 800 bytes. The test
        // precedes the resize for the reason given in ReadDoubles.
        if (static_cast<size_t> (aNbFaces) > myArchive.Remaining() / (4 * static_cast<size_t> (aSize))) {
            throw RhinoBase_Error ("3dm file: a mesh has more faces than its chunk holds");
        }
        m->faces.resize (4 * static_cast<size_t> (aNbFaces));
        for (int& anIndex : m->faces) {
            // Indices are stored in 1, 2 or 4 bytes but kept as int. The range check covers all
            // three sizes, so users of the mesh may index its vertices without testing; the
            // negative case can arise with 4 bytes.
            anIndex = aSize == 1 ? myArchive.U8() : aSize == 2 ? myArchive.U16() : myArchive.I32();
            if (anIndex < 0 || anIndex >= aNbVertices) {
                throw RhinoBase_Error ("3dm file: a mesh face names a vertex it does not have");
            }
        }
    }
    const size_t V = static_cast<size_t> (aNbVertices);
    // Reads one buffer of theStride floats per vertex. An empty buffer means that the mesh lacks
    // these values, which is an error for the vertices of a mesh that has some and otherwise
    // leaves the list empty. A buffer of another length throws, as values could not be matched to
    // vertices.
    auto aFloats = [&] (std::vector<float>& theValues, size_t theStride, bool theRequired) {
        const std::vector<uint8_t> aBytes = myArchive.CompressedBuffer (4 * theStride);
        if (aBytes.empty()) {
            if (theRequired && V > 0) {
                throw RhinoBase_Error ("3dm file: a mesh without its vertices");
            }
            return;
        }
        if (aBytes.size() != V * theStride * 4) {
            throw RhinoBase_Error ("3dm file: a mesh buffer does not match its vertex count");
        }
        theValues.resize (V * theStride);
        std::memcpy (theValues.data(), aBytes.data(), aBytes.size());
    };
    aFloats (m->vertices, 3, true);
    aFloats (m->normals, 3, false);
    aFloats (m->uvs, 2, false);
    // This buffer is not used, but the colours come after it.
    myArchive.CompressedBuffer (16);
    const std::vector<uint8_t> aColors = myArchive.CompressedBuffer (4);
    if (!aColors.empty()) {
        if (aColors.size() != V * 4) {
            throw RhinoBase_Error ("3dm file: a mesh's colours do not match its vertex count");
        }
        m->colors.resize (V);
        for (size_t i = 0; i < V; ++i) {
            // Stored as a 32-bit value 0xAABBGGRR.
            m->colors[i].R = aColors[4 * i];
            // The lowest byte comes first: 0xFF0000C8 is stored as C8 00 00 FF and gives red 200,
            // green and blue 0 and alpha 255.
            m->colors[i].G = aColors[4 * i + 1];
            m->colors[i].B = aColors[4 * i + 2];
            m->colors[i].A = aColors[4 * i + 3];
        }
    }
    return m;
}

// One byte per face tells whether its mesh follows. The list gets a slot for each face beforehand,
// so index i stays that of face i, and a face without a mesh, or past an early end of the chunk,
// keeps null.
void RhinoRM_ObjectReader::ReadBrepMeshes (std::vector<RhinoBase_MeshPtr>& theMeshes, size_t theNbFaces)
{
    myArchive.BeginChunk (RhinoRM_AnonCode);
    theMeshes.assign (theNbFaces, RhinoBase_MeshPtr());
    for (size_t i = 0; i < theNbFaces && !myArchive.AtLimit(); ++i) {
        if (myArchive.U8()) {
            theMeshes[i] = ReadMeshClass();
        }
    }
    myArchive.SkipToLimit();
    myArchive.EndChunk();
}

std::shared_ptr<RhinoBase_Brep> RhinoRM_ObjectReader::ReadBrep()
{
    const uint8_t aVersion = myArchive.U8();
    // The version byte is consumed here, so ReadLegacyBrep gets the minor version as an argument
    // and starts at the counts.
    if ((aVersion >> 4) == 2) {
        return ReadLegacyBrep (aVersion & 0x0F);
    }
    if ((aVersion >> 4) != 3) {
        return nullptr;
    }
    const int aMinor = aVersion & 0x0F;
    std::shared_ptr<RhinoBase_Brep> b = std::make_shared<RhinoBase_Brep>();
    auto aCurves = [&] (std::vector<RhinoBase_CurvePtr>& theList) {
        myArchive.BeginChunk (RhinoRM_AnonCode);
        myArchive.U8();
        const size_t n = myArchive.Count (4);
        for (size_t i = 0; i < n; ++i) {
            // An entry whose flag is zero has no record behind it. Its null is still pushed,
            // because edges and trims name curves by their place in these lists.
            theList.push_back (myArchive.I32() ? ReadCurveClass() : RhinoBase_CurvePtr());
        }
        myArchive.EndChunk();
    };
    aCurves (b->curves2d);
    aCurves (b->curves3d);
    {
        myArchive.BeginChunk (RhinoRM_AnonCode);
        myArchive.U8();
        const size_t n = myArchive.Count (4);
        for (size_t i = 0; i < n; ++i) {
            b->surfaces.push_back (myArchive.I32() ? ReadSurfaceClass() : RhinoBase_SurfacePtr());
        }
        myArchive.EndChunk();
    }
    // The topology tables: ANON chunks of a version byte, a count, items.
    const bool hasDomains = myArchive.Version() >= 3 && myStamp >= 200206180u;
    auto anIndices = [&] (std::vector<int>& theList) {
        const size_t n = myArchive.Count (4);
        theList.resize (n);
        for (int& i : theList) {
            i = myArchive.I32();
        }
    };
    // Walks one table and calls theItem to read each entry. The integer that leads an entry is
    // dropped, since entries are addressed by their place in the list. theItem must consume its
    // entry exactly, as entries have no chunk of their own; what follows the last one is skipped.
    auto aTable = [&] (auto theItem) {
        myArchive.BeginChunk (RhinoRM_AnonCode);
        myArchive.U8();
        const size_t n = myArchive.Count (4);
        for (size_t i = 0; i < n; ++i) {
            myArchive.I32();
            theItem();
        }
        myArchive.SkipToLimit();
        myArchive.EndChunk();
    };
    aTable ([&] {
        RhinoBase_Brep::Vertex v;
        v.point = myArchive.Point();
        // The vertex's edges are read to get past them and then dropped: the edges name their
        // vertices, which holds the same relation.
        std::vector<int> anEdges;
        anIndices (anEdges);
        v.tolerance = myArchive.F64();
        b->vertices.push_back (v);
    });
    aTable ([&] {
        RhinoBase_Brep::Edge e;
        e.curve     = myArchive.I32();
        e.reversed  = myArchive.I32() != 0;
        e.subDomain = myArchive.Interval();
        e.vertex[0] = myArchive.I32();
        e.vertex[1] = myArchive.I32();
        anIndices (e.trims);
        e.tolerance = myArchive.F64();
        if (hasDomains) {
            // Not kept, but if it were left unread the next edge would begin inside this one.
            myArchive.Interval();
        }
        b->edges.push_back (std::move (e));
    });
    aTable ([&] {
        RhinoBase_Brep::Trim t;
        t.curve     = myArchive.I32();
        t.subDomain = myArchive.Interval();
        t.edge      = myArchive.I32();
        t.vertex[0] = myArchive.I32();
        t.vertex[1] = myArchive.I32();
        t.rev3d     = myArchive.I32() != 0;
        t.type      = myArchive.I32();
        t.iso       = myArchive.I32();
        t.loop      = myArchive.I32();
        t.tolerance[0] = myArchive.F64();
        t.tolerance[1] = myArchive.F64();
        // The domain and the proxy's flags, or two points in old files:
        // 48 bytes either way, then 2 tolerances.
        myArchive.Skip (48);
        myArchive.Skip (16);
        b->trims.push_back (t);
    });
    // A loop names each of its trims once, a face each of its loops once: a
    // repeat cannot be meant (and sends the healing round the same boundary
    // again and again), so each entry is kept once.
    RhinoRM_ObjectReader_Repeats aTrimRepeats ("loop", "trim"), aLoopRepeats ("face", "loop");
    aTable ([&] {
        RhinoBase_Brep::Loop l;
        anIndices (l.trims);
        // The size of the list before the push is the index this loop is about to get, which is
        // the number the warning shows.
        aTrimRepeats.Remove (l.trims, b->loops.size());
        l.type = myArchive.I32();
        l.face = myArchive.I32();
        b->loops.push_back (std::move (l));
    });
    aTable ([&] {
        RhinoBase_Brep::Face f;
        anIndices (f.loops);
        aLoopRepeats.Remove (f.loops, b->faces.size());
        f.surface  = myArchive.I32();
        f.reversed = myArchive.I32() != 0;
        myArchive.I32();
        b->faces.push_back (std::move (f));
    });
    aTrimRepeats.Report();
    aLoopRepeats.Report();
    myArchive.BoundingBox();
    // Minor version 1 brought the meshes and 2 the solid flag. With minor version 0 the mesh lists
    // stay empty, not filled with nulls, so their size must be tested before a face's index is
    // used on them.
    if (aMinor >= 1) {
        ReadBrepMeshes (b->renderMeshes, b->faces.size());
        ReadBrepMeshes (b->analysisMeshes, b->faces.size());
    }
    if (aMinor >= 2) {
        b->solid = myArchive.I32();
    }
    return b;
}

// Builds the same structure as ReadBrep from a file that leaves much of it implied. Curves and
// surfaces are matched to trims, edges and faces by position, the trims of the edges are gathered
// while the faces are read, and PlaceLegacyVertices derives trim types and vertices at the end.
std::shared_ptr<RhinoBase_Brep> RhinoRM_ObjectReader::ReadLegacyBrep (int theMinor)
{
    // Rhino 2's faces, each of its own NURBS surface: the counts, the 2D
    // curve of each trim and the 3D curve of each edge (polycurves, read
    // without their class records), the surfaces, then each face's loops
    // and trims. The file stores no vertices: each is where the trims of a
    // loop meet, and lies where its edges end.
    std::shared_ptr<RhinoBase_Brep> b = std::make_shared<RhinoBase_Brep>();
    // The fewest bytes of a polycurve, of a face and of a loop's record.
    const size_t aNbFaces = myArchive.Count (80);
    const size_t aNbEdges = myArchive.Count (65);
    // The number of loops is read and dropped, since each face gives its own below.
    myArchive.Count (44);
    const size_t aNbTrims = myArchive.Count (65);
    if (aNbFaces == 0 || aNbEdges == 0 || aNbTrims == 0) {
        throw RhinoBase_Error ("3dm file: a B-rep of Rhino 2 without faces, edges or trims");
    }
    myArchive.I32();
    b->boxMin = myArchive.Point();
    b->boxMax = myArchive.Point();
    auto aCurve = [&]() -> RhinoBase_CurvePtr {
        // ReadPolyCurve throws on a missing segment, so the result is not null and can be
        // dereferenced for its domain below. Because a single segment replaces its polycurve, that
        // domain is the segment's own, not the one in the polycurve's parameters.
        const std::shared_ptr<RhinoBase_Curve> c = ReadPolyCurve();
        // A polycurve of one segment is that segment.
        return c->segments.size() == 1 ? c->segments.front() : c;
    };
    for (size_t i = 0; i < aNbTrims; ++i) {
        b->curves2d.push_back (aCurve());
    }
    for (size_t i = 0; i < aNbEdges; ++i) {
        b->curves3d.push_back (aCurve());
    }
    for (size_t i = 0; i < aNbFaces; ++i) {
        b->surfaces.push_back (ReadNurbsSurface());
    }
    b->edges.resize (aNbEdges);
    for (size_t i = 0; i < aNbEdges; ++i) {
        b->edges[i].curve     = static_cast<int> (i);
        b->edges[i].subDomain = RhinoRM_Domain (*b->curves3d[i]);
    }
    for (size_t f = 0; f < aNbFaces; ++f) {
        RhinoBase_Brep::Face aFace;
        aFace.surface = static_cast<int> (f);
        myArchive.I32();
        myArchive.I32();
        aFace.reversed = myArchive.I32() != 0;
        myArchive.I32();
        myArchive.BoundingBox();
        const size_t aNbLoops = myArchive.Count (44);
        if (aNbLoops == 0) {
            throw RhinoBase_Error ("3dm file: a face of a B-rep of Rhino 2 without loops");
        }
        for (size_t l = 0; l < aNbLoops; ++l) {
            RhinoBase_Brep::Loop aLoop;
            aLoop.face = static_cast<int> (f);
            myArchive.I32();
            const int32_t aType = myArchive.I32();
            // Translates the stored loop types to those ReadBrep takes from newer files: 0 becomes
            // 1, 1 becomes 2, -1 becomes 3 and other values 0.
            aLoop.type          = aType == 0 ? 1 : aType == 1 ? 2 : aType == -1 ? 3 : 0;
            myArchive.Skip (32);
            const size_t aNbLoopTrims = myArchive.Count (41);
            if (aNbLoopTrims == 0) {
                throw RhinoBase_Error ("3dm file: a loop of a B-rep of Rhino 2 without trims");
            }
            for (size_t t = 0; t < aNbLoopTrims; ++t) {
                // Each trim runs along the 2D curve of its own index.
                if (b->trims.size() >= aNbTrims) {
                    throw RhinoBase_Error ("3dm file: a B-rep of Rhino 2 has more trims than curves for them");
                }
                RhinoBase_Brep::Trim aTrim;
                // Trims are numbered through all loops and faces, so the curve's index is also the
                // trim's own index in b->trims. The lists of edges and loops below and
                // PlaceLegacyVertices rely on these being equal.
                aTrim.curve     = static_cast<int> (b->trims.size());
                aTrim.subDomain = RhinoRM_Domain (*b->curves2d[b->trims.size()]);
                aTrim.loop      = static_cast<int> (b->loops.size());
                myArchive.I32();
                myArchive.I32();
                const bool    hasEdge = myArchive.U8() != 0;
                const int32_t anEdge  = myArchive.I32();
                // An index in range is taken whatever the flag says. One out of range is an error
                // if the trim claims an edge; otherwise the trim keeps the edge value it was
                // created with and counts as singular.
                if (anEdge >= 0 && static_cast<size_t> (anEdge) < aNbEdges) {
                    aTrim.edge = anEdge;
                } else if (hasEdge) {
                    throw RhinoBase_Error ("3dm file: a trim of a B-rep of Rhino 2 names edge " + std::to_string (anEdge) + " of "
                                           + std::to_string (aNbEdges));
                }
                aTrim.rev3d = myArchive.I32() != 0;
                myArchive.I32();
                myArchive.I32();
                const double a3d = myArchive.F64();
                const double a2d = myArchive.F64();
                aTrim.tolerance[0] = aTrim.tolerance[1] = a2d;
                if (aTrim.edge >= 0) {
                    RhinoBase_Brep::Edge& e = b->edges[static_cast<size_t> (aTrim.edge)];
                    // An edge takes the largest 3D tolerance among its trims: 0.01 and 0.02 give
                    // 0.02. A value that is infinite or not a number counts as 0, so it cannot
                    // spoil the maximum.
                    e.tolerance             = std::max (e.tolerance, std::isfinite (a3d) ? a3d : 0.);
                    e.trims.push_back (aTrim.curve);
                }
                aLoop.trims.push_back (aTrim.curve);
                b->trims.push_back (aTrim);
            }
            aFace.loops.push_back (static_cast<int> (b->loops.size()));
            b->loops.push_back (std::move (aLoop));
        }
        b->faces.push_back (std::move (aFace));
    }

    // This has to wait for the last face, as the other trim of an edge may belong to any of them.
    // It reads nothing from the archive, so the meshes that follow are not disturbed.
    PlaceLegacyVertices (*b);

    // The faces' render meshes, then (from 2.1 on) their analysis meshes,
    // each after a byte that tells whether it is there.
    for (int aKind = 0; aKind < (theMinor >= 1 ? 2 : 1); ++aKind) {
        std::vector<RhinoBase_MeshPtr>& aMeshes = aKind == 0 ? b->renderMeshes : b->analysisMeshes;
        aMeshes.assign (aNbFaces, RhinoBase_MeshPtr());
        // Unlike in ReadBrepMeshes, no chunk encloses these lists. The end of the class data is
        // then the bound, and faces past it keep null.
        for (size_t i = 0; i < aNbFaces && !myArchive.AtLimit(); ++i) {
            if (myArchive.U8()) {
                aMeshes[i] = ReadMeshClass();
            }
        }
    }
    return b;
}

// Sets trim types and vertex indices from edges, directions and loop order alone. It expects that
// a trim's curve index equals its own index and that each edge lists its trims, as ReadLegacyBrep
// leaves them. The vertices made here are marked as not placed and get no position.
void RhinoRM_ObjectReader::PlaceLegacyVertices (RhinoBase_Brep& theBrep)
{
    // A trim without an edge is singular; one of an edge run by another
    // trim of its loop is a seam.
    for (RhinoBase_Brep::Trim& t : theBrep.trims) {
        if (t.edge < 0) {
            t.type = 4;
            continue;
        }
        const std::vector<int>& aMates = theBrep.edges[static_cast<size_t> (t.edge)].trims;
        // The list holds at least the trim itself. One entry gives type 1 and more give type 2,
        // which becomes 3 if another of them lies in the same loop. The sides of a closed cylinder
        // face meet in this way.
        t.type = aMates.size() == 1 ? 1 : 2;
        for (const int m : aMates) {
            if (m != t.curve && theBrep.trims[static_cast<size_t> (m)].loop == t.loop) {
                t.type = 3;
            }
        }
    }
    // The vertices: the end of each trim of a loop is the start of the next
    // one with an edge (singular trims lie at that vertex).
    RhinoRM_ObjectReader_Ends anEnds (theBrep.edges.size());
    // A reversed trim starts where its edge ends. On edge 3 a trim along the edge starts at end 6
    // and stops at 7, a reversed one starts at 7 and stops at 6.
    const auto aStart = [] (const RhinoBase_Brep::Trim& t) { return 2 * static_cast<size_t> (t.edge) + (t.rev3d ? 1 : 0); };
    const auto anEnd  = [] (const RhinoBase_Brep::Trim& t) { return 2 * static_cast<size_t> (t.edge) + (t.rev3d ? 0 : 1); };
    std::vector<std::pair<size_t, size_t>> aSingular; //!< trim, the edge end it lies at
    for (const RhinoBase_Brep::Loop& l : theBrep.loops) {
        std::vector<int> aPending; //!< singular trims before the first with an edge
        const RhinoBase_Brep::Trim* aPrevious = nullptr;
        const RhinoBase_Brep::Trim* aFirst    = nullptr;
        for (const int i : l.trims) {
            const RhinoBase_Brep::Trim& t = theBrep.trims[static_cast<size_t> (i)];
            if (t.edge < 0) {
                if (aPrevious) {
                    aSingular.emplace_back (static_cast<size_t> (i), anEnd (*aPrevious));
                } else {
                    aPending.push_back (i);
                }
                continue;
            }
            if (aPrevious) {
                // With edges 0 and 1 run forward and 2 reversed, the walk joins ends 1 and 2, then
                // 3 and 5, and the closing step below joins 4 and 0: six ends become three
                // vertices.
                anEnds.Join (anEnd (*aPrevious), aStart (t));
            } else {
                aFirst = &t;
            }
            aPrevious = &t;
        }
        if (aFirst) {
            // Closes the loop from its last trim to its first. In a loop of one trim both are the
            // same, so the two ends of its edge become one vertex, as for a circle. A loop of
            // singular trims alone has no first trim and gives them no vertex.
            anEnds.Join (anEnd (*aPrevious), aStart (*aFirst));
            for (const int i : aPending) {
                aSingular.emplace_back (static_cast<size_t> (i), aStart (*aFirst));
            }
        }
    }
    std::vector<int> aVertexOf (2 * theBrep.edges.size(), -1);
    const auto       aVertex = [&] (size_t theEnd) {
        // One vertex is made per class, at the first request for one of its ends, and its index is
        // kept at the root. This works only after the last Join, as a later one could move the
        // root and give a second vertex to the same class.
        int& v = aVertexOf[anEnds.Find (theEnd)];
        if (v < 0) {
            v = static_cast<int> (theBrep.vertices.size());
            theBrep.vertices.emplace_back();
            theBrep.vertices.back().placed = false;
        }
        return v;
    };
    for (size_t i = 0; i < theBrep.edges.size(); ++i) {
        theBrep.edges[i].vertex[0] = aVertex (2 * i);
        theBrep.edges[i].vertex[1] = aVertex (2 * i + 1);
    }
    for (RhinoBase_Brep::Trim& t : theBrep.trims) {
        if (t.edge >= 0) {
            t.vertex[0] = aVertex (aStart (t));
            t.vertex[1] = aVertex (anEnd (t));
        }
    }
    // Singular trims were noted with an edge end instead of a vertex because their loop, or a
    // later one, could still join that end to others. Both of their ends are at the one vertex.
    for (const auto& aTrim : aSingular) {
        theBrep.trims[aTrim.first].vertex[0] = theBrep.trims[aTrim.first].vertex[1] = aVertex (aTrim.second);
    }
}

// Returns null for an unknown major version or a profile that was not read. ReadObject reports
// both as an extrusion without profile.
std::shared_ptr<RhinoBase_Extrusion> RhinoRM_ObjectReader::ReadExtrusion()
{
    int       aMinor = 0;
    const int aMajor = myArchive.BeginVersionChunk (&aMinor);
    if (aMajor != 1) {
        // The version chunk is opened here and so must be closed here on this path too; EndClass
        // closes just the chunks of the class record.
        myArchive.SkipToLimit();
        myArchive.EndChunk();
        return nullptr;
    }
    std::shared_ptr<RhinoBase_Extrusion> x = std::make_shared<RhinoBase_Extrusion>();
    x->profile = ReadCurveClass();
    x->path0   = myArchive.Point();
    x->path1   = myArchive.Point();
    x->t       = myArchive.Interval();
    x->up      = myArchive.Point();
    x->hasMitre[0] = myArchive.Bool();
    x->hasMitre[1] = myArchive.Bool();
    x->mitre[0]    = myArchive.Point();
    x->mitre[1]    = myArchive.Point();
    myArchive.Interval();
    myArchive.Bool();
    // Fields added by later minor versions are read only if the record has them; otherwise
    // profileCount and cap keep the values a new extrusion starts with.
    if (aMinor >= 1) {
        x->profileCount = myArchive.I32();
    }
    if (aMinor >= 2) {
        x->cap[0] = myArchive.Bool();
        x->cap[1] = myArchive.Bool();
    }
    myArchive.SkipToLimit();
    myArchive.EndChunk();
    // The profile is tested last, after the remaining fields and the end of the chunk, so that a
    // missing one leaves the archive in the same place as a good one.
    return x->profile ? x : nullptr;
}

} // namespace internal
} // namespace velto
