/*
 * Declares the visitor that describes one tool in the XML report. It works on the element given at
 * construction and neither creates nor appends one, so the caller must attach that element to the
 * document and use a new visitor for each tool.
 */
#ifndef _ModelCheck_XmlReportToolVisitor_HeaderFile
#define _ModelCheck_XmlReportToolVisitor_HeaderFile

#include <ModelCheck_ToolVisitor.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

//! Writes a tool's kind and settings into one "tool" element.
class VELTO_EXPORT ModelCheck_XmlReportToolVisitor : public ModelCheck_ToolVisitor
{
public:
    explicit ModelCheck_XmlReportToolVisitor (const LDOM_Element& theElement) : myElement (theElement) {}

    void Visit (const ModelCheck_ContinuityTool& theTool) const override;
    void Visit (const ModelCheck_IntersectionTool& theTool) const override;
    void Visit (const ModelCheck_OverlapTool& theTool) const override;
    void Visit (const ModelCheck_SizeTool& theTool) const override;
    void Visit (const ModelCheck_ToleranceTool& theTool) const override;
    void Visit (const ModelCheck_TopologyTool& theTool) const override;

private:
    void SetType (const char* theType) const;

    // Mutable because the Visit overloads are const while setAttribute is not. The copy refers to
    // the same LDOM node as the caller's element.
    mutable LDOM_Element myElement;
};

} // namespace internal
} // namespace velto

#endif
