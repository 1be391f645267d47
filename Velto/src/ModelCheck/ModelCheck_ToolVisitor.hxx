/*
 * Declares the double-dispatch interface through which a caller handles a tool by its concrete
 * type: the tool's Accept calls Visit with itself, and overload resolution picks the function.
 */
#ifndef _ModelCheck_ToolVisitor_HeaderFile
#define _ModelCheck_ToolVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

// Names are enough here, since Visit takes references; an implementation includes the tool headers
// it reads.
class ModelCheck_ContinuityTool;
class ModelCheck_IntersectionTool;
class ModelCheck_OverlapTool;
class ModelCheck_SizeTool;
class ModelCheck_ToleranceTool;
class ModelCheck_TopologyTool;

//! Visits the tools of a check (the report describes them through it).
class VELTO_EXPORT ModelCheck_ToolVisitor
{
public:
    virtual ~ModelCheck_ToolVisitor() {}

    // Pure, so a new overload must be implemented in each concrete visitor.
    virtual void Visit (const ModelCheck_ContinuityTool&) const   = 0;
    virtual void Visit (const ModelCheck_IntersectionTool&) const = 0;
    virtual void Visit (const ModelCheck_OverlapTool&) const      = 0;
    virtual void Visit (const ModelCheck_SizeTool&) const         = 0;
    virtual void Visit (const ModelCheck_ToleranceTool&) const    = 0;
    virtual void Visit (const ModelCheck_TopologyTool&) const     = 0;
};

} // namespace internal
} // namespace velto

#endif
