/*
 * Declares the visitor that fills one problem element of the XML report. It is built for a single
 * element, and each Visit adds children to that element, so a second call on the same visitor
 * would add to the first result instead of replacing it.
 */
#ifndef _ModelCheck_XmlReportProblemVisitor_HeaderFile
#define _ModelCheck_XmlReportProblemVisitor_HeaderFile

#include <ModelCheck_BRepChecker.hxx>
#include <ModelCheck_ProblemVisitor.hxx>

#include <LDOM_Document.hxx>
#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

//! Writes what a problem holds into its "problem" element, with shapes as
//! the checker's ids.
class VELTO_EXPORT ModelCheck_XmlReportProblemVisitor : public ModelCheck_ProblemVisitor
{
public:
    // Keeps a reference to the checker, which must therefore outlive the visitor. The document
    // must be the one that owns the element.
    ModelCheck_XmlReportProblemVisitor (const LDOM_Document& theDocument, const LDOM_Element& theElement,
                                        const ModelCheck_BRepChecker& theChecker)
        : myDocument (theDocument), myElement (theElement), myChecker (theChecker)
    {}

    void Visit (const ModelCheck_ContinuityProblem& theProblem) const override;
    void Visit (const ModelCheck_EdgeToleranceProblem& theProblem) const override;
    void Visit (const ModelCheck_IntersectionProblem& theProblem) const override;
    void Visit (const ModelCheck_OverlapProblem& theProblem) const override;
    void Visit (const ModelCheck_SizeProblem& theProblem) const override;
    void Visit (const ModelCheck_TopologyProblem& theProblem) const override;
    void Visit (const ModelCheck_VertexToleranceProblem& theProblem) const override;

private:
    LDOM_Element Child (const char* theName) const;

    // Mutable because Visit is const in the base class, while createElement and appendChild are
    // not const in LDOM.
    mutable LDOM_Document         myDocument;
    mutable LDOM_Element          myElement;
    const ModelCheck_BRepChecker& myChecker;
};

} // namespace internal
} // namespace velto

#endif
