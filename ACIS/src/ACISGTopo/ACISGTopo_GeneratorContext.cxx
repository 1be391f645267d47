#include <ACISGTopo_GeneratorContext.hxx>

#include <ACISBase_Model.hxx>
#include <ACISGeom_Point.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Vertex.hxx>

#include <Bnd_Box.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto {
namespace internal {

int ACISGTopo_GeneratorContext::FileVersion() const
{
    return (myModel && !myModel->Header().IsNull()) ? myModel->Header()->Version() : 700;
}

double ACISGTopo_GeneratorContext::Reach() const
{
    std::call_once (myReachOnce, [this]() {
        Bnd_Box aBox;
        if (myModel) {
            for (ACISBase_Model::EntityTable::Iterator anIt (myModel->Entities()); anIt.More(); anIt.Next()) {
                const ACISTopo_Vertex* aVertex = dynamic_cast<const ACISTopo_Vertex*> (anIt.Value().get());
                const ACISGeom_Point*  aPoint  = aVertex ? aVertex->point.Entity().get() : nullptr;
                if (aPoint && std::isfinite (aPoint->position.X()) && std::isfinite (aPoint->position.Y())
                    && std::isfinite (aPoint->position.Z())) {
                    aBox.Add (gp_Pnt (aPoint->position));
                }
            }
        }
        if (aBox.IsVoid()) {
            myReach = std::numeric_limits<double>::infinity();
            return;
        }
        double aMin[3], aMax[3];
        aBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
        const double aSize = std::max (1.0, std::sqrt (aBox.SquareExtent()));
        double       aFar  = 0.0;
        for (int i = 0; i < 3; ++i) {
            aFar = std::max ({ aFar, std::fabs (aMin[i]), std::fabs (aMax[i]) });
        }
        myReach = aFar + 1000.0 * aSize;
    });
    return myReach;
}

bool ACISGTopo_GeneratorContext::IsWithinReach (const gp_XYZ& theValue) const
{
    const double aReach = Reach();
    return std::fabs (theValue.X()) <= aReach && std::fabs (theValue.Y()) <= aReach && std::fabs (theValue.Z()) <= aReach;
}

size_t ACISGTopo_GeneratorContext::NbFacesOf (const ACISTopo_Shell* theShell) const
{
    std::call_once (myFacesOnce, [this]() {
        if (!myModel) {
            return;
        }
        for (ACISBase_Model::EntityTable::Iterator anIt (myModel->Entities()); anIt.More(); anIt.Next()) {
            const ACISTopo_Face* aFace = dynamic_cast<const ACISTopo_Face*> (anIt.Value().get());
            if (aFace && !aFace->shell.Entity().IsNull() && aFace->subshell.Entity().IsNull()) {
                ++myNbFaces[aFace->shell.Entity().get()];
            }
        }
    });
    const auto aFound = myNbFaces.find (theShell);
    return aFound == myNbFaces.end() ? 0 : aFound->second;
}

} // namespace internal
} // namespace velto
