#include <ACISTopo_CoEdge.hxx>

#include <ACISBase_EntityVisitor.hxx>
#include <ACISBase_EntityVisitorHelper.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISGeom_Surface.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Loop.hxx>

#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

opencascade::handle<ACISGeom_Surface> ACISTopo_CoEdge::Surface() const
{
    const ACISTopo_Loop* aLoop = dynamic_cast<const ACISTopo_Loop*> (Parent());
    if (!aLoop || !aLoop->face.HasEntity()) {
        return opencascade::handle<ACISGeom_Surface>();
    }
    return aLoop->face->surface.Entity();
}

void ACISTopo_CoEdge::Accept (ACISBase_EntityVisitor& theVisitor) const
{
    // Each coedge visits its partner, and partners form rings of any length:
    // the ring is walked in a loop, in the order a walk from partner to
    // partner would take, entering each coedge and leaving them in reverse.
    // A coedge met again ends the walk after its VisitEnter, so that a
    // visitor that enters everything cannot go round forever.
    std::vector<const ACISTopo_CoEdge*>        anEntered;
    std::unordered_set<const ACISTopo_CoEdge*> aMet;
    const ACISTopo_CoEdge*                     aCoEdge = this;
    for (;;) {
        anEntered.push_back (aCoEdge);
        const bool isNew = aMet.insert (aCoEdge).second;
        if (!theVisitor.VisitEnter (*aCoEdge) || !isNew) {
            break;
        }
        ACISBase_EntityVisitorHelper::VisitEntity (*aCoEdge, theVisitor);
        if (aCoEdge->edge.HasEntity()) {
            aCoEdge->edge->Accept (theVisitor);
        }
        if (aCoEdge->pcurve.HasEntity()) {
            aCoEdge->pcurve->Accept (theVisitor);
        }
        if (!aCoEdge->partner.HasEntity()) {
            break;
        }
        aCoEdge = aCoEdge->partner.get();
    }
    for (auto anIt = anEntered.rbegin(); anIt != anEntered.rend(); ++anIt) {
        theVisitor.VisitLeave (**anIt);
    }
}

} // namespace internal
} // namespace velto
