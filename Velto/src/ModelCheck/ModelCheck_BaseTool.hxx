#ifndef _ModelCheck_BaseTool_HeaderFile
#define _ModelCheck_BaseTool_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <ModelCheck_BaseProblem.hxx>

#include <TopoDS_CompSolid.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <list>
#include <memory>

namespace velto {
namespace internal {

class ModelCheck_ToolVisitor;

//! One test of the B-rep checker. A tool answers every shape with one
//! problem object (the no-problem result, a problem, or a composite holding
//! at least one), never null. Tools keep only the option values they are
//! made with: one tool serves every thread of a check at once.
class VELTO_EXPORT ModelCheck_BaseTool
{
public:
    //! The chain of shapes above a shape, from the checked root to the parent.
    typedef std::list<TopoDS_Shape, Base_Allocator<TopoDS_Shape>> AncestorList;
    typedef std::shared_ptr<ModelCheck_BaseProblem>              ProblemPtr;

    virtual ~ModelCheck_BaseTool() {}

    virtual void Accept (const ModelCheck_ToolVisitor& theVisitor) const = 0;

    //! Dispatches by the shape's type; anything else (a null shape) gives
    //! the no-problem result.
    ProblemPtr Perform (const TopoDS_Shape& theShape) const;
    ProblemPtr Perform (const TopoDS_Shape& theShape, const AncestorList& theAncestors) const;

protected:
    virtual ProblemPtr DoPerform (const TopoDS_Compound& theShape) const;
    virtual ProblemPtr DoPerform (const TopoDS_Compound& theShape, const AncestorList& theAncestors) const;
    virtual ProblemPtr DoPerform (const TopoDS_CompSolid& theShape) const;
    virtual ProblemPtr DoPerform (const TopoDS_CompSolid& theShape, const AncestorList& theAncestors) const;
    virtual ProblemPtr DoPerform (const TopoDS_Solid& theShape) const;
    virtual ProblemPtr DoPerform (const TopoDS_Solid& theShape, const AncestorList& theAncestors) const;
    virtual ProblemPtr DoPerform (const TopoDS_Shell& theShape) const;
    virtual ProblemPtr DoPerform (const TopoDS_Shell& theShape, const AncestorList& theAncestors) const;
    virtual ProblemPtr DoPerform (const TopoDS_Face& theShape) const;
    virtual ProblemPtr DoPerform (const TopoDS_Face& theShape, const AncestorList& theAncestors) const;
    virtual ProblemPtr DoPerform (const TopoDS_Wire& theShape) const;
    virtual ProblemPtr DoPerform (const TopoDS_Wire& theShape, const AncestorList& theAncestors) const;
    virtual ProblemPtr DoPerform (const TopoDS_Edge& theShape) const;
    virtual ProblemPtr DoPerform (const TopoDS_Edge& theShape, const AncestorList& theAncestors) const;
    virtual ProblemPtr DoPerform (const TopoDS_Vertex& theShape) const;
    virtual ProblemPtr DoPerform (const TopoDS_Vertex& theShape, const AncestorList& theAncestors) const;

    //! A new no-problem result.
    static ProblemPtr NoProblem();
};

} // namespace internal
} // namespace velto

#endif
