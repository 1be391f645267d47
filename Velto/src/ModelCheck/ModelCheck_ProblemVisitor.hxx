/*
 * Declares one empty Visit overload per concrete problem class, chosen by the problem's Accept.
 * The classes are merely forward-declared, so a visitor includes the headers of the problems it
 * reads.
 */
#ifndef _ModelCheck_ProblemVisitor_HeaderFile
#define _ModelCheck_ProblemVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelCheck_ContinuityProblem;
class ModelCheck_EdgeToleranceProblem;
class ModelCheck_IntersectionProblem;
class ModelCheck_OverlapProblem;
class ModelCheck_SizeProblem;
class ModelCheck_TopologyProblem;
class ModelCheck_VertexToleranceProblem;

//! Visits concrete problems; override the kinds of interest. The no-problem
//! result and composites call nothing.
class VELTO_EXPORT ModelCheck_ProblemVisitor
{
public:
    virtual ~ModelCheck_ProblemVisitor() {}

    // Visit is const, so a visitor that gathers results needs mutable members or references to
    // outside data. Overriding one overload hides the others for calls made on the derived type,
    // but not for calls through this base.
    virtual void Visit (const ModelCheck_ContinuityProblem&) const {}
    virtual void Visit (const ModelCheck_EdgeToleranceProblem&) const {}
    virtual void Visit (const ModelCheck_IntersectionProblem&) const {}
    virtual void Visit (const ModelCheck_OverlapProblem&) const {}
    virtual void Visit (const ModelCheck_SizeProblem&) const {}
    virtual void Visit (const ModelCheck_TopologyProblem&) const {}
    virtual void Visit (const ModelCheck_VertexToleranceProblem&) const {}
};

} // namespace velto

#endif
