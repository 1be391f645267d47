/*
 * Runs a caller's function on a shape in a forked child process, so that running out of memory,
 * crashing or hanging there does not take this process with it. A snapshot of the shape's
 * triangulations, edge representations and placements is taken before the fork, and both processes
 * number faces, edges and placements by it. The child runs the call, compares its copy of the
 * shape with the snapshot and sends the differences through a pipe. The parent drains the pipe
 * while it watches for the child's end, a cancel and the time limit, then decodes the whole
 * message before it changes the shape. On Windows the function is called directly in this process.
 */
#include <Base_KernelMeshChild.hxx>

#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_ListOfCurveRepresentation.hxx>
#include <BRep_Polygon3D.hxx>
#include <BRep_PolygonOnClosedTriangulation.hxx>
#include <BRep_PolygonOnTriangulation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Poly_TriangulationParameters.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TopExp.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <new>
#include <unordered_map>
#include <vector>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#endif

namespace velto {
namespace internal {

namespace Base_KernelMeshChildTool {

// A result begins with the first value and ends with the second. SetResult refuses bytes that lack
// either, so a message cut short or a failure text is not taken for a mesh.
const uint32_t THE_MAGIC = 0x4d43484bu;
const uint32_t THE_END   = 0x444e454bu;

//! Exit codes of a child that could not send a result.
const int THE_EXIT_NO_MEMORY = 70;
// With this code the pipe may hold a text on the failure in place of a result; Run then reports
// that text as it is.
const int THE_EXIT_FAILURE   = 71;

//! What the shape held before the call, taken in this process before the
//! fork: the child compares against it, this process builds on it. The
//! handles keep every object alive, so that an address the child finds
//! again is the same object, not a new one in a freed one's place.
struct Snapshot
{
    // The polygons and the triangulation are held beside the representation because a
    // representation object can stay while what it points to is replaced. Comparing myRep alone
    // would miss that.
    struct Representation
    {
        Handle (BRep_CurveRepresentation)    myRep;
        Handle (Poly_PolygonOnTriangulation) myOnTriangulation;
        Handle (Poly_PolygonOnTriangulation) myOnTriangulation2;
        Handle (Poly_Polygon3D)              myPolygon3D;
        Handle (Poly_Triangulation)          myTriangulation;
    };

    // Tells whether a triangulation was changed in place: the handle is then still the same and
    // only the content differs. It compares counts, deflection and which optional arrays are
    // present.
    struct Signature
    {
        int    myNodes     = 0;
        int    myTriangles = 0;
        double myDeflection = 0.;
        bool   myUV = false, myNormals = false;

        bool operator== (const Signature& theOther) const
        {
            // The deflection is compared by its bits, so a NaN equals itself and an untouched
            // triangulation that holds one is not reported as changed.
            return myNodes == theOther.myNodes && myTriangles == theOther.myTriangles
                && std::memcmp (&myDeflection, &theOther.myDeflection, sizeof (double)) == 0 && myUV == theOther.myUV
                && myNormals == theOther.myNormals;
        }
    };

    // Both maps count from 1, the vectors below from 0: face i has its entry at i - 1. The maps
    // tell shapes apart by TShape and location, so one face placed twice is two entries that share
    // one TShape.
    TopTools_IndexedMapOfShape                       myFaces;
    TopTools_IndexedMapOfShape                       myEdges;
    std::vector<Handle (Poly_Triangulation)>         myTriangulations; // by face
    std::vector<Signature>                           mySignatures;     // by face
    std::vector<std::vector<Representation>>         myRepresentations; // by edge
    // The elementary placements found in the shape. A location is sent as positions in this list,
    // so the parent rebuilds it from the very datum objects it already holds.
    std::vector<Handle (TopLoc_Datum3D)>             myDatums;
    std::unordered_map<const TopLoc_Datum3D*, uint32_t> myDatumIndex;

    // A null triangulation gives the default signature, so callers compare the handles as well.
    static Signature Sign (const Handle (Poly_Triangulation)& theTriangulation)
    {
        Signature aSignature;
        if (!theTriangulation.IsNull()) {
            aSignature.myNodes      = theTriangulation->NbNodes();
            aSignature.myTriangles  = theTriangulation->NbTriangles();
            aSignature.myDeflection = theTriangulation->Deflection();
            aSignature.myUV         = theTriangulation->HasUVNodes();
            aSignature.myNormals    = theTriangulation->HasNormals();
        }
        return aSignature;
    }

    // A polygon on a closed triangulation also answers true to IsPolygonOnTriangulation, hence the
    // nested test for the second polygon. For a curve only myRep is filled.
    static Representation Take (const Handle (BRep_CurveRepresentation)& theRep)
    {
        Representation aTaken;
        aTaken.myRep = theRep;
        if (theRep->IsPolygon3D()) {
            aTaken.myPolygon3D = theRep->Polygon3D();
        } else if (theRep->IsPolygonOnTriangulation()) {
            aTaken.myOnTriangulation = theRep->PolygonOnTriangulation();
            aTaken.myTriangulation   = theRep->Triangulation();
            if (theRep->IsPolygonOnClosedTriangulation()) {
                aTaken.myOnTriangulation2 = theRep->PolygonOnTriangulation2();
            }
        }
        return aTaken;
    }

    // Splits a location into its chain of datums and records those not seen before. Powers are
    // left out here; PutLocation sends them with the index.
    void AddDatums (TopLoc_Location theLocation)
    {
        while (!theLocation.IsIdentity()) {
            const Handle (TopLoc_Datum3D)& aDatum = theLocation.FirstDatum();
            // The insertion fails for a known datum, which keeps its first index. Datums met as A,
            // B, A give A index 0 and B index 1, matching their places in myDatums.
            if (myDatumIndex.emplace (aDatum.get(), static_cast<uint32_t> (myDatums.size())).second) {
                myDatums.push_back (aDatum);
            }
            theLocation = theLocation.NextLocation();
        }
    }

    void AddLocations (const TopoDS_Shape& theShape)
    {
        AddDatums (theShape.Location());
        // The two false flags make the iterator give each child its own orientation and location,
        // not compounded with the parent's. The recursion has already recorded the parent's
        // datums.
        for (TopoDS_Iterator anIt (theShape, false, false); anIt.More(); anIt.Next()) {
            AddLocations (anIt.Value());
        }
    }

    // Must be complete before the fork: the child inherits it with the same addresses, which is
    // what makes comparing handles and sending indices possible.
    explicit Snapshot (const TopoDS_Shape& theShape)
    {
        TopExp::MapShapes (theShape, TopAbs_FACE, myFaces);
        TopExp::MapShapes (theShape, TopAbs_EDGE, myEdges);
        AddLocations (theShape);
        for (int i = 1; i <= myFaces.Extent(); ++i) {
            const Handle (BRep_TFace) aFace = Handle (BRep_TFace)::DownCast (myFaces (i).TShape());
            // A face without a BRep_TFace still gets an entry, a null one, so that positions keep
            // matching myFaces.
            myTriangulations.push_back (aFace.IsNull() ? Handle (Poly_Triangulation)() : aFace->Triangulation());
            mySignatures.push_back (Sign (myTriangulations.back()));
            if (!aFace.IsNull()) {
                // A face's own placement of its surface and mesh is not part of the shape's
                // location, yet the edge polygons on that mesh may be placed with it.
                AddDatums (aFace->Location());
            }
        }
        for (int i = 1; i <= myEdges.Extent(); ++i) {
            // Added before the null check, so that an edge skipped below still has its place in
            // the list.
            myRepresentations.emplace_back();
            const Handle (BRep_TEdge) anEdge = Handle (BRep_TEdge)::DownCast (myEdges (i).TShape());
            if (anEdge.IsNull()) {
                continue;
            }
            for (BRep_ListOfCurveRepresentation::Iterator anIt (anEdge->Curves()); anIt.More(); anIt.Next()) {
                myRepresentations.back().push_back (Take (anIt.Value()));
                AddDatums (anIt.Value()->Location());
            }
        }
    }
};

class Writer
{
public:
    // Copies the raw bytes of the value, in this machine's byte order and with no alignment. That
    // is enough between two processes of one program; T must be trivially copyable. Calls with an
    // explicit type fix the width that the reader expects.
    template <typename T> void Put (const T& theValue)
    {
        const char* aBytes = reinterpret_cast<const char*> (&theValue);
        myBytes.insert (myBytes.end(), aBytes, aBytes + sizeof (T));
    }

    std::vector<char> myBytes;
};

//! Reads what Writer wrote, every count bounded by the bytes there.
class Reader
{
public:
    // Keeps a reference: the bytes must outlive the reader.
    Reader (const std::vector<char>& theBytes) : myBytes (theBytes) {}

    template <typename T> T Get()
    {
        T aValue {};
        // A short read sets the flag, gives zero and leaves the offset where it is. The flag is
        // not cleared again, so a caller can read several values and check IsBad once afterwards.
        if (myOffset + sizeof (T) > myBytes.size()) {
            myIsBad = true;
            return aValue;
        }
        std::memcpy (&aValue, myBytes.data() + myOffset, sizeof (T));
        myOffset += sizeof (T);
        return aValue;
    }

    //! A count of items of theSize bytes each that the bytes left can hold.
    int32_t Count (size_t theSize)
    {
        const int32_t aCount = Get<int32_t>();
        // Dividing the bytes left avoids the overflow that multiplying the count could cause. With
        // 100 bytes left and items of 24, at most 4 pass and a count of 5 is refused. This keeps a
        // damaged count from causing a huge allocation; the zero returned instead makes the loops
        // that follow do nothing.
        if (aCount < 0 || static_cast<size_t> (aCount) > (myBytes.size() - std::min (myOffset, myBytes.size())) / theSize) {
            myIsBad = true;
            return 0;
        }
        return aCount;
    }

    bool IsBad() const { return myIsBad; }
    bool AtEnd() const { return myOffset == myBytes.size(); }

private:
    const std::vector<char>& myBytes;
    size_t                   myOffset = 0;
    bool                     myIsBad  = false;
};

// The tag byte ahead of each representation of a changed edge. Kept is followed by an index into
// the edge's list in the snapshot, the others by a location and then their data.
enum RepKind : uint8_t
{
    Kept              = 0,
    Polygon3D         = 1,
    OnTriangulation   = 2,
    OnClosedTriangulation = 3
};

//! Failure of the child to put what it made in words.
struct Unsendable
{
    // Set from string literals, so the pointer stays good while the exception travels. RunChild
    // sends the words to the parent.
    const char* myWhat;
};

//! Writes the result of the call in the child.
class ChildResult
{
public:
    explicit ChildResult (const Snapshot& theBefore) : myBefore (theBefore)
    {
        // When several faces share a triangulation, the insertion keeps the first face, and that
        // face's index stands for it in every reference.
        for (size_t i = 0; i < theBefore.myTriangulations.size(); ++i) {
            if (!theBefore.myTriangulations[i].IsNull()) {
                myOld.emplace (theBefore.myTriangulations[i].get(), static_cast<int32_t> (i));
            }
        }
    }

    // The faces and edges go to myBody first, because writing them is what fills myTable through
    // Reference. The table is then written ahead of the body, so the reader has the new meshes at
    // hand when it meets references to them. The members keep what was written, so one object
    // serves one call.
    std::vector<char> Make()
    {
        const int aNbFaces = myBefore.myFaces.Extent();
        for (int i = 1; i <= aNbFaces; ++i) {
            const Handle (BRep_TFace) aFace = Handle (BRep_TFace)::DownCast (myBefore.myFaces (i).TShape());
            const Handle (Poly_Triangulation) aNow = aFace.IsNull() ? Handle (Poly_Triangulation)() : aFace->Triangulation();
            const size_t k = static_cast<size_t> (i - 1);
            // The signature is needed besides the handle: a mesh changed in place in the child has
            // the same address as the parent's, but no longer the same content.
            const bool aSame = aNow == myBefore.myTriangulations[k] && Snapshot::Sign (aNow) == myBefore.mySignatures[k];
            // -2 means leave the face alone, while -1 from Reference means that the face now has
            // no triangulation and the parent must remove its own.
            myBody.Put<int32_t> (aSame ? -2 : Reference (aNow));
        }
        for (int i = 1; i <= myBefore.myEdges.Extent(); ++i) {
            PutEdge (static_cast<size_t> (i - 1));
        }
        Writer aWhole;
        aWhole.Put (THE_MAGIC);
        aWhole.Put<int32_t> (static_cast<int32_t> (myTable.size()));
        for (const Handle (Poly_Triangulation)& aTriangulation : myTable) {
            PutTriangulation (aWhole, aTriangulation);
        }
        aWhole.myBytes.insert (aWhole.myBytes.end(), myBody.myBytes.begin(), myBody.myBytes.end());
        aWhole.Put (THE_END);
        // Without the move, returning a member of a local object would copy the whole message.
        return std::move (aWhole.myBytes);
    }

private:
    //! -1 none; below the face count a triangulation this process holds
    //! as it was (by the face that held it); above, one of the table sent.
    int32_t Reference (const Handle (Poly_Triangulation)& theTriangulation)
    {
        if (theTriangulation.IsNull()) {
            return -1;
        }
        const auto anOld = myOld.find (theTriangulation.get());
        // A mesh that was changed in place fails this test and goes to the table as a new one,
        // since the parent's object still has the old content.
        if (anOld != myOld.end() && Snapshot::Sign (theTriangulation) == myBefore.mySignatures[static_cast<size_t> (anOld->second)]) {
            return anOld->second;
        }
        // A mesh shared by several faces or edges is sent once. With 10 faces, the first new mesh
        // gets reference 10, the next 11, and meeting the first again gives 10 once more. The
        // handle in myTable keeps the object alive, so its address stays a valid key.
        const auto aNew = myNew.emplace (theTriangulation.get(), static_cast<int32_t> (myTable.size()));
        if (aNew.second) {
            myTable.push_back (theTriangulation);
        }
        return myBefore.myFaces.Extent() + aNew.first->second;
    }

    void PutLocation (TopLoc_Location theLocation)
    {
        std::vector<std::pair<uint32_t, int32_t>> anItems;
        const TopLoc_Location aWhole = theLocation;
        while (!theLocation.IsIdentity()) {
            const auto anIndex = myBefore.myDatumIndex.find (theLocation.FirstDatum().get());
            // The parent can rebuild a location only from datums of the snapshot; a datum the
            // child created has no counterpart there, so the whole result is given up.
            if (anIndex == myBefore.myDatumIndex.end()) {
                throw Unsendable { "a placement of an edge's polygon that the shape did not hold" };
            }
            anItems.emplace_back (anIndex->second, theLocation.FirstPower());
            theLocation = theLocation.NextLocation();
        }
        myBody.Put<int32_t> (static_cast<int32_t> (anItems.size()));
        for (const auto& anItem : anItems) {
            myBody.Put (anItem.first);
            myBody.Put (anItem.second);
        }
        // Decodes what was just written, the way the parent will, and compares. A location that
        // does not survive the trip is reported here and not set wrongly on the shape.
        if (!(DecodeLocation (myBefore, anItems) == aWhole)) {
            throw Unsendable { "a placement of an edge's polygon" };
        }
    }

public:
    //! The first item of a location's chain is its rightmost factor.
    static TopLoc_Location DecodeLocation (const Snapshot& theBefore, const std::vector<std::pair<uint32_t, int32_t>>& theItems)
    {
        TopLoc_Location aLocation;
        // Runs from the last item to the first, so the first ends up rightmost. Items (2, 1), (0,
        // -1) give the inverse of datum 0 times datum 2. Indices are not checked here; SetResult
        // does so before it calls.
        for (size_t i = theItems.size(); i-- > 0;) {
            aLocation = aLocation * TopLoc_Location (theBefore.myDatums[theItems[i].first]).Powered (theItems[i].second);
        }
        return aLocation;
    }

private:
    // GetNodes reads these fields in the same order, so both must change together. The polygon
    // must not be null; PutEdge checks that first.
    void PutNodes (const Handle (Poly_PolygonOnTriangulation)& thePolygon)
    {
        myBody.Put<int32_t> (thePolygon->NbNodes());
        myBody.Put (thePolygon->Deflection());
        myBody.Put<uint8_t> (thePolygon->HasParameters() ? 1 : 0);
        for (int i = 1; i <= thePolygon->NbNodes(); ++i) {
            myBody.Put<int32_t> (thePolygon->Node (i));
        }
        if (thePolygon->HasParameters()) {
            for (int i = 1; i <= thePolygon->NbNodes(); ++i) {
                myBody.Put (thePolygon->Parameter (i));
            }
        }
    }

    // Sends either a single zero byte for an untouched edge or its complete list of
    // representations in their present order. The parent replaces the list as a whole, so kept
    // curves have to be named too.
    void PutEdge (size_t theIndex)
    {
        const Handle (BRep_TEdge) anEdge = Handle (BRep_TEdge)::DownCast (myBefore.myEdges (static_cast<int> (theIndex) + 1).TShape());
        const std::vector<Snapshot::Representation>& aBefore = myBefore.myRepresentations[theIndex];
        std::vector<Snapshot::Representation>        aNow;
        if (!anEdge.IsNull()) {
            for (BRep_ListOfCurveRepresentation::Iterator anIt (anEdge->Curves()); anIt.More(); anIt.Next()) {
                aNow.push_back (Snapshot::Take (anIt.Value()));
            }
        }
        bool isSame = aNow.size() == aBefore.size();
        for (size_t i = 0; isSame && i < aNow.size(); ++i) {
            const Snapshot::Representation& a = aNow[i];
            const Snapshot::Representation& b = aBefore[i];
            // The last condition catches a triangulation that has the same handle but was changed
            // in place, or that no face of the snapshot holds. Reference then gives a number from
            // the face count upwards, and the edge must be sent so that it points at the mesh of
            // the table.
            isSame = a.myRep == b.myRep && a.myPolygon3D == b.myPolygon3D && a.myOnTriangulation == b.myOnTriangulation
                  && a.myOnTriangulation2 == b.myOnTriangulation2 && a.myTriangulation == b.myTriangulation
                  && (a.myTriangulation.IsNull() || Reference (a.myTriangulation) < myBefore.myFaces.Extent());
        }
        myBody.Put<uint8_t> (isSame ? 0 : 1);
        if (isSame) {
            return;
        }
        myBody.Put<int32_t> (static_cast<int32_t> (aNow.size()));
        for (const Snapshot::Representation& aRep : aNow) {
            if (aRep.myRep->IsPolygon3D()) {
                myBody.Put<uint8_t> (Polygon3D);
                PutLocation (aRep.myRep->Location());
                const Handle (Poly_Polygon3D)& aPolygon = aRep.myPolygon3D;
                // A 3D polygon may be null, and this byte says so. For polygons on a triangulation
                // a missing polygon is an error instead.
                myBody.Put<uint8_t> (aPolygon.IsNull() ? 0 : 1);
                if (aPolygon.IsNull()) {
                    continue;
                }
                myBody.Put<int32_t> (aPolygon->NbNodes());
                myBody.Put (aPolygon->Deflection());
                myBody.Put<uint8_t> (aPolygon->HasParameters() ? 1 : 0);
                for (int i = 1; i <= aPolygon->NbNodes(); ++i) {
                    const gp_Pnt& aPoint = aPolygon->Nodes() (i);
                    myBody.Put (aPoint.X());
                    myBody.Put (aPoint.Y());
                    myBody.Put (aPoint.Z());
                }
                if (aPolygon->HasParameters()) {
                    for (int i = 1; i <= aPolygon->NbNodes(); ++i) {
                        myBody.Put (aPolygon->Parameters() (i));
                    }
                }
            } else if (aRep.myRep->IsPolygonOnTriangulation()) {
                const bool isClosed = aRep.myRep->IsPolygonOnClosedTriangulation();
                myBody.Put<uint8_t> (isClosed ? OnClosedTriangulation : OnTriangulation);
                PutLocation (aRep.myRep->Location());
                myBody.Put<int32_t> (Reference (aRep.myTriangulation));
                if (aRep.myOnTriangulation.IsNull() || (isClosed && aRep.myOnTriangulation2.IsNull())) {
                    throw Unsendable { "an edge's polygon without nodes" };
                }
                PutNodes (aRep.myOnTriangulation);
                if (isClosed) {
                    PutNodes (aRep.myOnTriangulation2);
                }
            } else {
                // A curve or a curve on a surface: the mesher makes none, it
                // can only have kept one.
                size_t k = 0;
                // Comparing addresses is enough, since the snapshot's handles keep the old
                // representations alive. Nothing else is sent for a kept one: the parent still has
                // the object.
                while (k < aBefore.size() && aBefore[k].myRep != aRep.myRep) {
                    ++k;
                }
                if (k == aBefore.size()) {
                    throw Unsendable { "a curve of an edge that the mesher made" };
                }
                myBody.Put<uint8_t> (Kept);
                myBody.Put<int32_t> (static_cast<int32_t> (k));
            }
        }
    }

    // Writes the fields in the order GetTriangulation reads them. The optional parts depend on the
    // flags byte, so it has to come before them.
    static void PutTriangulation (Writer& theOut, const Handle (Poly_Triangulation)& theTriangulation)
    {
        const Poly_Triangulation& aMesh = *theTriangulation;
        theOut.Put<int32_t> (aMesh.NbNodes());
        theOut.Put<int32_t> (aMesh.NbTriangles());
        const Handle (Poly_TriangulationParameters)& aParameters = aMesh.Parameters();
        // The bits are 1 for UV nodes, 2 for normals, 4 for double precision and 8 for parameters.
        // A mesh with UV nodes and parameters only gives 9.
        theOut.Put<uint8_t> ((aMesh.HasUVNodes() ? 1 : 0) | (aMesh.HasNormals() ? 2 : 0) | (aMesh.IsDoublePrecision() ? 4 : 0)
                             | (aParameters.IsNull() ? 0 : 8));
        theOut.Put (aMesh.Deflection());
        theOut.Put<int32_t> (static_cast<int32_t> (aMesh.MeshPurpose()));
        if (!aParameters.IsNull()) {
            // The raw values: those not set are negative.
            theOut.Put (aParameters->HasDeflection() ? aParameters->Deflection() : -1.);
            theOut.Put (aParameters->HasAngle() ? aParameters->Angle() : -1.);
            theOut.Put (aParameters->HasMinSize() ? aParameters->MinSize() : -1.);
        }
        for (int i = 1; i <= aMesh.NbNodes(); ++i) {
            // Coordinates travel as doubles also for a mesh stored in single precision, so the
            // layout does not depend on bit 4.
            const gp_Pnt aPoint = aMesh.Node (i);
            theOut.Put (aPoint.X());
            theOut.Put (aPoint.Y());
            theOut.Put (aPoint.Z());
        }
        if (aMesh.HasUVNodes()) {
            for (int i = 1; i <= aMesh.NbNodes(); ++i) {
                const gp_Pnt2d aPoint = aMesh.UVNode (i);
                theOut.Put (aPoint.X());
                theOut.Put (aPoint.Y());
            }
        }
        for (int i = 1; i <= aMesh.NbTriangles(); ++i) {
            int n1, n2, n3;
            aMesh.Triangle (i).Get (n1, n2, n3);
            theOut.Put<int32_t> (n1);
            theOut.Put<int32_t> (n2);
            theOut.Put<int32_t> (n3);
        }
        if (aMesh.HasNormals()) {
            for (int i = 1; i <= aMesh.NbNodes(); ++i) {
                gp_Vec3f aNormal;
                aMesh.Normal (i, aNormal);
                theOut.Put (aNormal.x());
                theOut.Put (aNormal.y());
                theOut.Put (aNormal.z());
            }
        }
    }

    // A reference: the snapshot must outlive this object.
    const Snapshot&                                       myBefore;
    // From the address of a triangulation held before the call to the index, from 0, of the first
    // face that held it.
    std::unordered_map<const Poly_Triangulation*, int32_t> myOld;
    // From the address of a triangulation to be sent to its position in myTable.
    std::unordered_map<const Poly_Triangulation*, int32_t> myNew;
    std::vector<Handle (Poly_Triangulation)>              myTable;
    Writer                                                myBody;
};

Handle (Poly_Triangulation) GetTriangulation (Reader& theIn)
{
    // Nodes take at least 24 bytes, triangles 12.
    const int32_t aNbNodes     = theIn.Count (24);
    const int32_t aNbTriangles = theIn.Count (12);
    const uint8_t aFlags       = theIn.Get<uint8_t>();
    const double  aDeflection  = theIn.Get<double>();
    const int32_t aPurpose     = theIn.Get<int32_t>();
    // Checked before anything is allocated. Both counts are then bounded by the size of the
    // message, and so is the memory taken below.
    if (theIn.IsBad()) {
        return Handle (Poly_Triangulation)();
    }
    Handle (Poly_Triangulation) aMesh = new Poly_Triangulation();
    // Precision has to be chosen while the mesh is empty, as Poly_Triangulation refuses the change
    // once nodes are allocated. UV nodes and normals are added after ResizeNodes, because their
    // arrays take their length from the node count.
    aMesh->SetDoublePrecision ((aFlags & 4) != 0);
    aMesh->ResizeNodes (aNbNodes, false);
    aMesh->ResizeTriangles (aNbTriangles, false);
    if ((aFlags & 1) != 0) {
        aMesh->AddUVNodes();
    }
    if ((aFlags & 2) != 0) {
        aMesh->AddNormals();
    }
    aMesh->Deflection (aDeflection);
    aMesh->SetMeshPurpose (static_cast<Poly_MeshPurpose> (aPurpose));
    if ((aFlags & 8) != 0) {
        // Separate declarators are evaluated from left to right. Reads placed directly in the
        // argument list of a call would have no fixed order and could swap the values.
        const double aDefl = theIn.Get<double>(), anAngle = theIn.Get<double>(), aMinSize = theIn.Get<double>();
        aMesh->Parameters (new Poly_TriangulationParameters (aDefl, anAngle, aMinSize));
    }
    for (int i = 1; i <= aNbNodes; ++i) {
        const double x = theIn.Get<double>(), y = theIn.Get<double>(), z = theIn.Get<double>();
        aMesh->SetNode (i, gp_Pnt (x, y, z));
    }
    if ((aFlags & 1) != 0) {
        for (int i = 1; i <= aNbNodes; ++i) {
            const double u = theIn.Get<double>(), v = theIn.Get<double>();
            aMesh->SetUVNode (i, gp_Pnt2d (u, v));
        }
    }
    for (int i = 1; i <= aNbTriangles; ++i) {
        const int32_t n1 = theIn.Get<int32_t>(), n2 = theIn.Get<int32_t>(), n3 = theIn.Get<int32_t>();
        aMesh->SetTriangle (i, Poly_Triangle (n1, n2, n3));
    }
    if ((aFlags & 2) != 0) {
        for (int i = 1; i <= aNbNodes; ++i) {
            const float x = theIn.Get<float>(), y = theIn.Get<float>(), z = theIn.Get<float>();
            aMesh->SetNormal (i, gp_Vec3f (x, y, z));
        }
    }
    // The loops do not check each read; a message that ended within them has set the flag, and the
    // half-filled mesh is dropped here.
    return theIn.IsBad() ? Handle (Poly_Triangulation)() : aMesh;
}

// Gives null only when the header is short. If the nodes or parameters run out, the polygon is
// returned with zeros in it, and SetResult turns the message down at its last check.
Handle (Poly_PolygonOnTriangulation) GetNodes (Reader& theIn)
{
    const int32_t aNbNodes    = theIn.Count (4);
    const double  aDeflection = theIn.Get<double>();
    if (theIn.IsBad()) {
        return Handle (Poly_PolygonOnTriangulation)();
    }
    const bool hasParameters = theIn.Get<uint8_t>() != 0;
    if (theIn.IsBad()) {
        return Handle (Poly_PolygonOnTriangulation)();
    }
    Handle (Poly_PolygonOnTriangulation) aPolygon = new Poly_PolygonOnTriangulation (aNbNodes, hasParameters);
    for (int i = 1; i <= aNbNodes; ++i) {
        aPolygon->SetNode (i, theIn.Get<int32_t>());
    }
    if (hasParameters) {
        for (int i = 1; i <= aNbNodes; ++i) {
            aPolygon->SetParameter (i, theIn.Get<double>());
        }
    }
    aPolygon->Deflection (aDeflection);
    return aPolygon;
}

//! Reads the child's result and sets it in the shape: all or nothing.
bool SetResult (const Snapshot& theBefore, const std::vector<char>& theBytes)
{
    // Works in two stages: everything is decoded into aTable, aFaces and anEdges, and the shape is
    // touched only after the last check has passed.
    Reader anIn (theBytes);
    if (anIn.Get<uint32_t>() != THE_MAGIC) {
        return false;
    }
    const int32_t aNbFaces = theBefore.myFaces.Extent();
    // Two counts and the flags byte, 9 bytes, are a lower bound for one triangulation.
    std::vector<Handle (Poly_Triangulation)> aTable (static_cast<size_t> (anIn.Count (9)));
    for (Handle (Poly_Triangulation)& aMesh : aTable) {
        aMesh = GetTriangulation (anIn);
        if (aMesh.IsNull()) {
            return false;
        }
    }
    // Needed beside the return value of the lambda, because a null triangulation is also the right
    // answer for reference -1.
    bool isBad = false;
    const auto aTriangulation = [&] (int32_t theReference) -> Handle (Poly_Triangulation) {
        if (theReference == -1) {
            return Handle (Poly_Triangulation)();
        }
        if (theReference >= 0 && theReference < aNbFaces) {
            return theBefore.myTriangulations[static_cast<size_t> (theReference)];
        }
        // With 10 faces and 3 meshes in the table, references 10 to 12 are valid and 13 is not.
        // The 64-bit type keeps the subtraction from overflowing on a very negative reference.
        const int64_t k = static_cast<int64_t> (theReference) - aNbFaces;
        if (k < 0 || k >= static_cast<int64_t> (aTable.size())) {
            isBad = true;
            return Handle (Poly_Triangulation)();
        }
        return aTable[static_cast<size_t> (k)];
    };
    std::vector<std::pair<int, Handle (Poly_Triangulation)>> aFaces;
    for (int i = 1; i <= aNbFaces; ++i) {
        const int32_t aReference = anIn.Get<int32_t>();
        // A face marked -2 stays out of the list and keeps its triangulation. A short read gives 0
        // here, which looks valid, but the reader's flag makes the whole result fail later.
        if (aReference != -2) {
            aFaces.emplace_back (i, aTriangulation (aReference));
        }
    }
    std::vector<std::pair<int, BRep_ListOfCurveRepresentation>> anEdges;
    for (int i = 1; i <= theBefore.myEdges.Extent() && !anIn.IsBad() && !isBad; ++i) {
        if (anIn.Get<uint8_t>() == 0) {
            continue;
        }
        const std::vector<Snapshot::Representation>& aBefore = theBefore.myRepresentations[static_cast<size_t> (i - 1)];
        BRep_ListOfCurveRepresentation               aList;
        const int32_t                                aNbReps = anIn.Count (1);
        for (int32_t r = 0; r < aNbReps && !anIn.IsBad() && !isBad; ++r) {
            const uint8_t aKind = anIn.Get<uint8_t>();
            if (aKind == Kept) {
                const int32_t k = anIn.Get<int32_t>();
                if (k < 0 || static_cast<size_t> (k) >= aBefore.size()) {
                    return false;
                }
                // Puts the parent's own object into the new list, so curves keep their identity.
                aList.Append (aBefore[static_cast<size_t> (k)].myRep);
                continue;
            }
            // One item takes 8 bytes: a 4-byte datum index and a 4-byte power.
            std::vector<std::pair<uint32_t, int32_t>> anItems (static_cast<size_t> (anIn.Count (8)));
            for (auto& anItem : anItems) {
                anItem.first  = anIn.Get<uint32_t>();
                anItem.second = anIn.Get<int32_t>();
                // DecodeLocation indexes myDatums with this value unchecked, so the range must be
                // tested here.
                if (anItem.first >= theBefore.myDatums.size()) {
                    return false;
                }
            }
            const TopLoc_Location aLocation = ChildResult::DecodeLocation (theBefore, anItems);
            if (aKind == Polygon3D) {
                Handle (Poly_Polygon3D) aPolygon;
                if (anIn.Get<uint8_t>() != 0) {
                    const int32_t aNbNodes    = anIn.Count (24);
                    const double  aDeflection = anIn.Get<double>();
                    if (anIn.IsBad()) {
                        return false;
                    }
                    const bool hasParameters = anIn.Get<uint8_t>() != 0;
                    if (anIn.IsBad()) {
                        return false;
                    }
                    aPolygon = new Poly_Polygon3D (aNbNodes, hasParameters);
                    for (int n = 1; n <= aNbNodes; ++n) {
                        const double x = anIn.Get<double>(), y = anIn.Get<double>(), z = anIn.Get<double>();
                        aPolygon->ChangeNodes() (n) = gp_Pnt (x, y, z);
                    }
                    if (hasParameters) {
                        for (int n = 1; n <= aNbNodes; ++n) {
                            aPolygon->ChangeParameters() (n) = anIn.Get<double>();
                        }
                    }
                    aPolygon->Deflection (aDeflection);
                }
                aList.Append (new BRep_Polygon3D (aPolygon, aLocation));
            } else if (aKind == OnTriangulation || aKind == OnClosedTriangulation) {
                const Handle (Poly_Triangulation) aMesh = aTriangulation (anIn.Get<int32_t>());
                const Handle (Poly_PolygonOnTriangulation) aFirst = GetNodes (anIn);
                if (aFirst.IsNull()) {
                    return false;
                }
                if (aKind == OnTriangulation) {
                    aList.Append (new BRep_PolygonOnTriangulation (aFirst, aMesh, aLocation));
                } else {
                    const Handle (Poly_PolygonOnTriangulation) aSecond = GetNodes (anIn);
                    if (aSecond.IsNull()) {
                        return false;
                    }
                    aList.Append (new BRep_PolygonOnClosedTriangulation (aFirst, aSecond, aMesh, aLocation));
                }
            } else {
                return false;
            }
        }
        anEdges.emplace_back (i, aList);
    }
    // The order matters: the end mark is read only if nothing failed before, and AtEnd is asked
    // after that read, so that extra bytes behind the mark are refused too.
    if (anIn.IsBad() || isBad || anIn.Get<uint32_t>() != THE_END || !anIn.AtEnd()) {
        return false;
    }
    // The shape is unchanged up to here, and no path below returns false.
    BRep_Builder aBuilder;
    for (const auto& aFace : aFaces) {
        aBuilder.UpdateFace (TopoDS::Face (theBefore.myFaces (aFace.first)), aFace.second);
    }
    for (const auto& anEdge : anEdges) {
        // The child reports an edge without a BRep_TEdge as unchanged, since both its lists are
        // empty, so those listed here have one.
        const Handle (BRep_TEdge) aTEdge = Handle (BRep_TEdge)::DownCast (theBefore.myEdges (anEdge.first).TShape());
        // Assigned directly to replace the complete list. The Modified flag is then set by hand,
        // as BRep_Builder does in its own updates.
        aTEdge->ChangeCurves() = anEdge.second;
        aTEdge->Modified (true);
    }
    return true;
}

#ifndef _WIN32

//! The memory the child may take beyond what it shares with this process:
//! three quarters of what the machine has free, between 256 MiB and 4 GiB.
//! A damaged face takes the kernel's mesher gigabytes within seconds.
rlim_t ChildAddressSpace (rlim_t& theShared)
{
    const long aPage = sysconf (_SC_PAGESIZE);
    // The first number in statm is the size of the whole address space in pages. It stays 0 where
    // that file cannot be read, and no limit is set then.
    unsigned long long aSize = 0;
    {
        std::ifstream aStatm ("/proc/self/statm");
        aStatm >> aSize;
    }
    unsigned long long anAvailable = 0;
    {
        std::ifstream aMemInfo ("/proc/meminfo");
        std::string   aKey;
        unsigned long long aValue = 0;
        std::string   aUnit;
        while (aMemInfo >> aKey >> aValue >> aUnit) {
            if (aKey == "MemAvailable:") {
                // The file gives the value in KiB. If the key is not found, zero remains and the
                // lower bound of 256 MiB applies.
                anAvailable = aValue * 1024ull;
                break;
            }
        }
    }
    const unsigned long long aFloor   = 256ull << 20;
    const unsigned long long aCeiling = 4ull << 30;
    // With 8 GiB available, three quarters are 6 GiB, cut to 4 GiB. With 200 MiB, the 150 MiB are
    // raised to 256 MiB.
    const unsigned long long anExtra  = std::min (aCeiling, std::max (aFloor, anAvailable / 4 * 3));
    if (aSize == 0 || aPage <= 0) {
        theShared = 0;
        return RLIM_INFINITY;
    }
    theShared = static_cast<rlim_t> (aSize * static_cast<unsigned long long> (aPage));
    // RLIMIT_AS counts all of a process's address space, including what the child inherits by the
    // fork. The present size is therefore added; the extra alone could be used up before the call
    // starts.
    rlim_t        aLimit = static_cast<rlim_t> (aSize * static_cast<unsigned long long> (aPage) + anExtra);
    struct rlimit aHard;
    // A child cannot go past the limit this process was given.
    if (getrlimit (RLIMIT_AS, &aHard) == 0 && aHard.rlim_max != RLIM_INFINITY && aHard.rlim_max < aLimit) {
        aLimit = aHard.rlim_max;
    }
    return aLimit;
}

// For the child only: an error ends the process. A pipe takes a large message in pieces, so a
// short write is normal and the loop goes on from where it stopped.
void WriteAll (int theFd, const std::vector<char>& theBytes)
{
    size_t anOffset = 0;
    while (anOffset < theBytes.size()) {
        const ssize_t aDone = ::write (theFd, theBytes.data() + anOffset, theBytes.size() - anOffset);
        if (aDone < 0) {
            if (errno == EINTR) {
                continue;
            }
            _exit (THE_EXIT_FAILURE);
        }
        anOffset += static_cast<size_t> (aDone);
    }
}

// Leaves through _exit on every path: a normal exit would run the exit handlers and static
// destructors inherited from the parent and flush its buffered output a second time.
[[noreturn]] void RunChild (const TopoDS_Shape& theShape, const Snapshot& theBefore, const std::function<void (const TopoDS_Shape&)>& theCall,
                            int theFd, pid_t theParent, rlim_t theAddressSpace)
{
#ifdef __linux__
    // Killed with this process, were it killed outright.
    prctl (PR_SET_PDEATHSIG, SIGKILL);
#endif
    // The parent may have died between the fork and the request for the death signal, which would
    // then not come. The child has another parent by now, and this comparison shows it.
    if (getppid() != theParent) {
        _exit (THE_EXIT_FAILURE);
    }
    // A Ctrl+C at the terminal reaches the whole process group: this
    // process's handlers would act for it. The parent kills the child.
    std::signal (SIGINT, SIG_IGN);
    std::signal (SIGTERM, SIG_IGN);
    std::signal (SIGHUP, SIG_IGN);
    // If the parent has closed its end, a write then ends the child at once.
    std::signal (SIGPIPE, SIG_DFL);
    // The console is this process's: the child says nothing there, not even
    // the runtime's words on an exception no one caught.
    const int aNull = ::open ("/dev/null", O_WRONLY);
    if (aNull >= 0) {
        ::dup2 (aNull, 1);
        ::dup2 (aNull, 2);
        ::close (aNull);
    }
    // Memory the kernel's mesher cannot have ends the child with a code
    // that says so, also where the kernel's allocator throws through code
    // that lets no exception pass.
    std::set_new_handler ([] { _exit (THE_EXIT_NO_MEMORY); });
    std::set_terminate ([] {
        try {
            // Terminate can also be called with no exception in flight, and rethrowing a null
            // pointer is not allowed. Rethrowing is the way to find the type, so that memory
            // failures keep their own exit code.
            const std::exception_ptr aCurrent = std::current_exception();
            if (aCurrent) {
                std::rethrow_exception (aCurrent);
            }
        } catch (const std::bad_alloc&) {
            _exit (THE_EXIT_NO_MEMORY);
        } catch (const Standard_OutOfMemory&) {
            _exit (THE_EXIT_NO_MEMORY);
        } catch (...) {
        }
        _exit (THE_EXIT_FAILURE);
    });
    // Set in the child, after the fork, so the parent's own limit stays as it was. Lowering the
    // hard limit too keeps an unprivileged child from raising it again.
    if (theAddressSpace != RLIM_INFINITY) {
        struct rlimit aLimit;
        aLimit.rlim_cur = theAddressSpace;
        aLimit.rlim_max = theAddressSpace;
        setrlimit (RLIMIT_AS, &aLimit);
    }
    std::vector<char> aBytes;
    try {
        theCall (theShape);
        // The message is completed in memory before any of it is written, so a failure on the way
        // leaves the pipe free for a text alone.
        aBytes = ChildResult (theBefore).Make();
    } catch (const std::bad_alloc&) {
        _exit (THE_EXIT_NO_MEMORY);
    } catch (const Standard_OutOfMemory&) {
        _exit (THE_EXIT_NO_MEMORY);
    } catch (const Unsendable& aFailure) {
        const std::string aText (aFailure.myWhat);
        WriteAll (theFd, std::vector<char> (aText.begin(), aText.end()));
        _exit (THE_EXIT_FAILURE);
    } catch (const Standard_Failure& aFailure) {
        const std::string aText = std::string ("the kernel's mesher failed: ") + aFailure.GetMessageString();
        WriteAll (theFd, std::vector<char> (aText.begin(), aText.end()));
        _exit (THE_EXIT_FAILURE);
    } catch (...) {
        _exit (THE_EXIT_FAILURE);
    }
    WriteAll (theFd, aBytes);
    // Exit code 0 tells the parent that the bytes are a result and not a failure text.
    _exit (0);
}

#endif

} // namespace Base_KernelMeshChildTool

Base_KernelMeshChild::Base_KernelMeshChild (const TopoDS_Shape& theShape)
    : myShape (theShape)
{
}

// Done means that the result is set in the shape. With a child process, the other outcomes leave
// the shape as it was, and Failed comes with a text in myFailure.
Base_KernelMeshChild::Outcome Base_KernelMeshChild::Run (const std::function<void (const TopoDS_Shape&)>& theCall,
                                                         const Base_ProgressStatus& theStatus,
                                                         double theSeconds)
{
    myFailure.clear();
#ifdef _WIN32
    (void) theSeconds;
    // Here the call works on the shape itself: no time or memory limit applies, its exceptions
    // reach the caller, and what it changed stays even when the outcome is Canceled.
    theCall (myShape);
    return theStatus.WasCanceled() ? Canceled : Done;
#else
    // Has to live until SetResult is done, since the message refers to its faces, edges and datums
    // by index.
    const Base_KernelMeshChildTool::Snapshot aBefore (myShape);
    rlim_t         aShared        = 0;
    const rlim_t   anAddressSpace = Base_KernelMeshChildTool::ChildAddressSpace (aShared);
    int            aPipe[2];
    // O_CLOEXEC keeps a program started from another thread from inheriting the pipe and holding
    // it open.
    if (::pipe2 (aPipe, O_CLOEXEC) != 0) {
        myFailure = std::string ("no pipe to a child process: ") + std::strerror (errno);
        return Failed;
    }
    // Taken before the fork, so that the child can tell whether this process is still its parent.
    const pid_t aParent = getpid();
    const auto  aStart  = std::chrono::steady_clock::now();
    const pid_t aChild  = ::fork();
    if (aChild < 0) {
        myFailure = std::string ("no child process: ") + std::strerror (errno);
        ::close (aPipe[0]);
        ::close (aPipe[1]);
        return Failed;
    }
    if (aChild == 0) {
        ::close (aPipe[0]);
        Base_KernelMeshChildTool::RunChild (myShape, aBefore, theCall, aPipe[1], aParent, anAddressSpace);
    }
    ::close (aPipe[1]);
    // The parent's write end is closed by now; otherwise the end of the pipe would never show.
    // Reads are made non-blocking because aDrain reads until nothing is left, and a blocking read
    // there would hold up the cancel and time checks.
    const int aFd = aPipe[0];
    ::fcntl (aFd, F_SETFL, ::fcntl (aFd, F_GETFL) | O_NONBLOCK);
    const auto aKill = [&] (Outcome theOutcome) {
        ::kill (aChild, SIGKILL);
        // Waits for the killed child so that it does not stay behind as a zombie, and tries again
        // when a signal interrupts the wait. Bytes already received are dropped.
        while (::waitpid (aChild, nullptr, 0) < 0 && errno == EINTR) {
        }
        ::close (aFd);
        return theOutcome;
    };
    const auto isPast = [&] {
        const double aSpent = std::chrono::duration<double> (std::chrono::steady_clock::now() - aStart).count();
        // An infinite or NaN limit means no limit.
        return std::isfinite (theSeconds) && aSpent > theSeconds;
    };
    std::vector<char> aBytes;
    // Called while the child still runs, because a pipe holds only a limited amount and the child
    // would block in its write for good if no one read.
    const auto aDrain = [&] {
        // False at the end of the pipe.
        char aChunk[1 << 16];
        for (;;) {
            const ssize_t aRead = ::read (aFd, aChunk, sizeof (aChunk));
            if (aRead > 0) {
                aBytes.insert (aBytes.end(), aChunk, aChunk + aRead);
                continue;
            }
            // An empty pipe or an interrupted read means that more may come. End of file, where
            // read gives 0, and other errors mean that it is over.
            return aRead < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        }
    };
    int           aWait   = 0;
    bool          isKnown = false;
    struct rusage aUsage;
    std::memset (&aUsage, 0, sizeof (aUsage));
    for (bool isOpen = true;;) {
        if (isOpen) {
            struct pollfd aPoll;
            aPoll.fd      = aFd;
            aPoll.events  = POLLIN;
            aPoll.revents = 0;
            // Waits at most 50 ms, so a cancel or the time limit is noticed soon even when the
            // child is silent. After the pipe has ended, poll would return at once each time, and
            // the short sleep keeps the loop from spinning.
            if (::poll (&aPoll, 1, 50) > 0) {
                isOpen = aDrain();
            }
        } else {
            ::usleep (10000);
        }
        // The end of the child, not only the end of the pipe: a child forked
        // at the same time by another thread holds this pipe open too.
        const pid_t aDone = ::wait4 (aChild, &aWait, WNOHANG, &aUsage);
        if (aDone == aChild) {
            isKnown = true;
            // The child may have written its last bytes after the previous read and before it
            // ended; they are still in the pipe.
            aDrain();
            break;
        }
        if (aDone < 0 && errno != EINTR && !isOpen) {
            // Reaped elsewhere (SIGCHLD ignored): the bytes tell.
            break;
        }
        // Tested after the child's end, so a child that has already finished counts as finished
        // even if the cancel came at the same moment.
        if (theStatus.WasCanceled()) {
            return aKill (Canceled);
        }
        if (isPast()) {
            return aKill (OverBudget);
        }
    }
    ::close (aFd);
    // When the exit status is unknown this is skipped, and SetResult decides by the content: a
    // failure text has no valid start mark.
    if (isKnown && !(WIFEXITED (aWait) && WEXITSTATUS (aWait) == 0)) {
        // Out of memory, the kernel's allocator throws, often where no one
        // catches, and the child aborts: its peak tells.
        const double aPeak  = static_cast<double> (aUsage.ru_maxrss) * 1024.;
        // Full means a peak above 80 percent of the room added for the child. With 1 GiB shared
        // and a limit of 5 GiB the room is 4 GiB and the threshold 3.2 GiB. The min keeps the
        // unsigned subtraction from wrapping when the hard limit lies below the present size.
        const bool   isFull = anAddressSpace != RLIM_INFINITY && aPeak > 0.8 * static_cast<double> (anAddressSpace - std::min (anAddressSpace, aShared));
        // Tested before the plain signal case, since an abort after a failed allocation is a
        // signal as well and would hide the cause.
        if ((WIFEXITED (aWait) && WEXITSTATUS (aWait) == Base_KernelMeshChildTool::THE_EXIT_NO_MEMORY) || (WIFSIGNALED (aWait) && isFull)) {
            myFailure = "it ran out of memory at " + std::to_string (static_cast<unsigned long long> (aPeak) >> 20) + " MiB";
        } else if (WIFSIGNALED (aWait)) {
            myFailure = std::string ("it ended on signal ") + std::to_string (WTERMSIG (aWait)) + " (" + ::strsignal (WTERMSIG (aWait)) + ")";
        } else if (!aBytes.empty()) {
            // After a nonzero exit the bytes are the text that RunChild wrote.
            myFailure = std::string (aBytes.begin(), aBytes.end());
        } else {
            myFailure = "it ended with exit code " + std::to_string (WIFEXITED (aWait) ? WEXITSTATUS (aWait) : -1);
        }
        return Failed;
    }
    // SetResult changes nothing when it returns false, so the shape is still in its former state
    // here.
    if (!Base_KernelMeshChildTool::SetResult (aBefore, aBytes)) {
        myFailure = "its result could not be read";
        return Failed;
    }
    return Done;
#endif
}

} // namespace internal
} // namespace velto
