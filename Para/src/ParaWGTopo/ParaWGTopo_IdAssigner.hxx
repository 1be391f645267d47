#ifndef _ParaWGTopo_IdAssigner_HeaderFile
#define _ParaWGTopo_IdAssigner_HeaderFile

#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaSchema_ASSEMBLY.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_INSTANCE.hxx>
#include <ParaSchema_LIST.hxx>
#include <ParaSchema_NodeEntity.hxx>
#include <ParaSchema_SP_CURVE.hxx>

namespace velto {
namespace internal {

//! Keeps an identifier a node has; numbers the others after the largest met.
struct IdAssignerPolicyWithoutOverwrite
{
    static void Assign (int& theId, int& theCounter)
    {
        if (theId != 0) {
            theCounter = theId > theCounter ? theId : theCounter;
        } else {
            theId = ++theCounter;
        }
    }
};

//! Numbers every node from 1, whatever identifier it had.
struct IdAssignerPolicyWithOverwrite
{
    static void Assign (int& theId, int& theCounter) { theId = ++theCounter; }
};

//! Gives node identifiers in the order of a unique walk: the instances and
//! nodes of the root assembly or of a root body, not the insides of the
//! parts below an assembly (each body is numbered by a walk of its own), and
//! not the nodes an SP_CURVE refers to.
template <typename Policy>
class ParaWGTopo_IdAssigner : public ParaBase_CombinedEntityVisitor
{
public:
    ParaWGTopo_IdAssigner() : myCounter (0), myIsInsidePart (false) {}

    //! The last identifier given or met.
    int Counter() const { return myCounter; }

    using ParaBase_CombinedEntityVisitor::DoVisit;
    using ParaBase_CombinedEntityVisitor::VisitEnter;

    bool VisitEnter (const LIST&) override { return true; }

    bool VisitEnter (const ASSEMBLY&) override
    {
        const bool wasInside = myIsInsidePart;
        myIsInsidePart       = true;
        return !wasInside;
    }

    bool VisitEnter (const BODY&) override { return !myIsInsidePart; }

    bool VisitEnter (const INSTANCE& theNode) override
    {
        Policy::Assign (const_cast<INSTANCE&> (theNode).node_id, myCounter);
        myIsInsidePart = true;
        return true;
    }

    bool VisitEnter (const SP_CURVE& theNode) override
    {
        Policy::Assign (const_cast<SP_CURVE&> (theNode).node_id, myCounter);
        return false;
    }

    bool DoVisit (const NodeEntity& theNode) override
    {
        Policy::Assign (const_cast<NodeEntity&> (theNode).node_id, myCounter);
        return true;
    }

private:
    int  myCounter;
    bool myIsInsidePart;
};

} // namespace internal
} // namespace velto

#endif
