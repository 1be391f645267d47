/*
 * Answers the drivers' questions about the file as a whole: how far out its geometry can lie, how
 * many faces name a shell, and which record an entity came from. Reach, the face counts and the
 * record numbers are each gathered by one pass over the model's table at the first question,
 * behind a std::call_once flag of their own, and only read afterwards; this lets const methods be
 * called from several threads. PoleReach and KnotReach build on Reach, and TransientSubject on
 * RecordNumber.
 */
#include <ACISGTopo_GeneratorContext.hxx>

#include <ACISBase_Model.hxx>
#include <ACISGeom_Curve.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISGeom_Point.hxx>
#include <ACISGeom_Surface.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_CoEdge.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Loop.hxx>
#include <ACISTopo_Lump.hxx>
#include <ACISTopo_Shell.hxx>
#include <ACISTopo_SubShell.hxx>
#include <ACISTopo_Transform.hxx>
#include <ACISTopo_Vertex.hxx>
#include <ACISTopo_Wire.hxx>

#include <Bnd_Box.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto {
namespace internal {

namespace {

//! What is lost with a record that gave nothing, by its kind.
const char* ACISGTopo_GeneratorContext_Loss (const Standard_Transient& theEntity)
{
    return Base_GeneratorContext::LossOf (theEntity, {
        { STANDARD_TYPE (ACISTopo_Vertex), "the vertex is lost" },
        { STANDARD_TYPE (ACISTopo_Edge), "the edge is lost" },
        { STANDARD_TYPE (ACISTopo_CoEdge), "the edge is lost from its loop" },
        { STANDARD_TYPE (ACISTopo_Loop), "the loop is lost" },
        { STANDARD_TYPE (ACISTopo_Face), "the face is lost" },
        { STANDARD_TYPE (ACISTopo_Shell), "the shell is lost" },
        { STANDARD_TYPE (ACISTopo_SubShell), "the shell is lost" },
        { STANDARD_TYPE (ACISTopo_Lump), "the lump is lost" },
        { STANDARD_TYPE (ACISTopo_Wire), "the wire is lost" },
        { STANDARD_TYPE (ACISTopo_Body), "the body is lost" },
        { STANDARD_TYPE (ACISTopo_Transform), "what is placed by it is lost" },
        { STANDARD_TYPE (ACISGeom_PCurve), "the parameter curve is lost" },
        { STANDARD_TYPE (ACISGeom_Curve), "the curve is lost" },
        { STANDARD_TYPE (ACISGeom_Surface), "the surface is lost" },
        { STANDARD_TYPE (ACISGeom_Point), "the point is lost" },
    });
}

//! How far from the origin geometry about theBox can lie: the box grown by a
//! thousand times its size (at least 1).
double ACISGTopo_GeneratorContext_ReachOf (const Bnd_Box& theBox)
{
    // The box must not be void, as Get raises an exception on one; both callers test for that. A
    // box from (0, 0, 0) to (3, 4, 0) has size 5 and farthest coordinate 4, which gives 4 + 1000 *
    // 5 = 5004. A single point at (2, 0, 0) has size 0, raised to 1, and gives 1002.
    double aMin[3], aMax[3];
    theBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    const double aSize = std::max (1.0, std::sqrt (theBox.SquareExtent()));
    double       aFar  = 0.0;
    for (int i = 0; i < 3; ++i) {
        aFar = std::max ({ aFar, std::fabs (aMin[i]), std::fabs (aMax[i]) });
    }
    return aFar + 1000.0 * aSize;
}

//! Whether every coordinate of theValue is within theReach (and finite).
bool ACISGTopo_GeneratorContext_IsWithin (const gp_XYZ& theValue, double theReach)
{
    // Each coordinate is tested by itself, so the limit is a cube about the origin and not a
    // sphere. A NaN fails the comparison whatever the reach.
    return std::fabs (theValue.X()) <= theReach && std::fabs (theValue.Y()) <= theReach && std::fabs (theValue.Z()) <= theReach;
}

} // namespace

int ACISGTopo_GeneratorContext::FileVersion() const
{
    return (myModel && !myModel->Header().IsNull()) ? myModel->Header()->Version() : 700;
}

double ACISGTopo_GeneratorContext::Reach() const
{
    // myReach holds a placeholder 0 until this has run, so other methods must go through Reach()
    // and not read the field.
    std::call_once (myReachOnce, [this]() {
        Bnd_Box aBox;
        if (myModel) {
            for (ACISBase_Model::EntityTable::Iterator anIt (myModel->Entities()); anIt.More(); anIt.Next()) {
                const ACISTopo_Vertex* aVertex = dynamic_cast<const ACISTopo_Vertex*> (anIt.Value().get());
                const ACISGeom_Point*  aPoint  = aVertex ? aVertex->point.Entity().get() : nullptr;
                // A vertex with a NaN or infinite coordinate is left out, since it would spoil the
                // box that every later check relies on.
                if (aPoint && std::isfinite (aPoint->position.X()) && std::isfinite (aPoint->position.Y())
                    && std::isfinite (aPoint->position.Z())) {
                    aBox.Add (gp_Pnt (aPoint->position));
                }
            }
        }
        // With no vertex to measure by, the limit is infinite and no finite pole is refused. The
        // return leaves only the lambda.
        if (aBox.IsVoid()) {
            myReach = std::numeric_limits<double>::infinity();
            return;
        }
        myReach = ACISGTopo_GeneratorContext_ReachOf (aBox);
    });
    return myReach;
}

double ACISGTopo_GeneratorContext::PoleReach (const std::vector<gp_XYZ>& thePoles) const
{
    const double aReach = Reach();
    Bnd_Box      aWithin;
    for (const gp_XYZ& aPole : thePoles) {
        // Only poles already within Reach may widen the limit; a stray pole thus cannot stretch
        // the box far enough to admit itself.
        if (ACISGTopo_GeneratorContext_IsWithin (aPole, aReach)) {
            aWithin.Add (gp_Pnt (aPole));
        }
    }
    // The result is never below Reach. With Reach at 5004 and near poles running from 0 to 3000
    // along X, the grown limit is 3000 + 1000 * 3000 = 3003000, so a further pole at 6000 is
    // accepted.
    return aWithin.IsVoid() ? aReach : std::max (aReach, ACISGTopo_GeneratorContext_ReachOf (aWithin));
}

bool ACISGTopo_GeneratorContext::ArePolesWithinReach (const std::vector<gp_XYZ>& thePoles, size_t& theFar, double& theReach) const
{
    // theReach is set before any pole is tested, so it is valid for both answers. When true is
    // returned theFar equals the number of poles, which is 0 for an empty list.
    theReach = PoleReach (thePoles);
    for (theFar = 0; theFar < thePoles.size(); ++theFar) {
        if (!ACISGTopo_GeneratorContext_IsWithin (thePoles[theFar], theReach)) {
            return false;
        }
    }
    return true;
}

double ACISGTopo_GeneratorContext::KnotReach() const
{
    // PConfusion is 1e-9 and the double epsilon about 2.2e-16, so the lower bound is about 4.5e6:
    // near that size, neighbouring doubles lie about 1e-9 apart.
    return std::max (Reach(), Precision::PConfusion() / std::numeric_limits<double>::epsilon());
}

size_t ACISGTopo_GeneratorContext::NbFacesOf (const ACISTopo_Shell* theShell) const
{
    std::call_once (myFacesOnce, [this]() {
        if (!myModel) {
            return;
        }
        for (ACISBase_Model::EntityTable::Iterator anIt (myModel->Entities()); anIt.More(); anIt.Next()) {
            const ACISTopo_Face* aFace = dynamic_cast<const ACISTopo_Face*> (anIt.Value().get());
            // Null shells are never counted, so asking for a null shell gives 0, as does asking
            // for one that no face names.
            if (aFace && !aFace->shell.Entity().IsNull() && aFace->subshell.Entity().IsNull()) {
                ++myNbFaces[aFace->shell.Entity().get()];
            }
        }
    });
    // find is used because operator[] would insert a missing shell and so change the map while
    // other threads read it.
    const auto aFound = myNbFaces.find (theShell);
    return aFound == myNbFaces.end() ? 0 : aFound->second;
}

int ACISGTopo_GeneratorContext::RecordNumber (const Standard_Transient* theEntity) const
{
    std::call_once (myNumbersOnce, [this]() {
        if (!myModel) {
            return;
        }
        int aNumber = myModel->FirstNumber();
        // The number advances for empty places in the table too, which keeps later records in step
        // with the file: with a first number of 0 and the entries A, null, B, A is 0 and B is 2.
        for (ACISBase_Model::EntityTable::Iterator anIt (myModel->Entities()); anIt.More(); anIt.Next(), ++aNumber) {
            if (!anIt.Value().IsNull()) {
                myNumbers.emplace (anIt.Value().get(), aNumber);
            }
        }
    });
    const auto aFound = myNumbers.find (theEntity);
    return aFound == myNumbers.end() ? -1 : aFound->second;
}

Base_GeneratorContext::Subject ACISGTopo_GeneratorContext::TransientSubject (const Standard_Transient& theSource) const
{
    const ACISBase_ACISObject* anObject = dynamic_cast<const ACISBase_ACISObject*> (&theSource);
    const int                  aNumber  = anObject ? RecordNumber (anObject) : -1;
    // Covers both an object of another kind and an ACIS object without a record in the table; past
    // this point anObject is not null.
    if (aNumber < 0) {
        return Subject();
    }
    const std::string& aFullType = anObject->CumulativeSaveType();
    Subject            aSubject;
    // The cumulative type is preferred, and the object's own save type stands in when that is
    // empty.
    aSubject.Name      = "ACIS record " + std::to_string (aNumber) + " (" + (aFullType.empty() ? anObject->SaveType() : aFullType) + ")";
    aSubject.Loss      = ACISGTopo_GeneratorContext_Loss (theSource);
    // Same opening words as in Name above and in the text ACISGTopo_EdgeLostCurve builds, so a
    // change of wording has to be made in all three places.
    aSubject.OwnPrefix = "ACIS record ";
    return aSubject;
}

} // namespace internal
} // namespace velto
