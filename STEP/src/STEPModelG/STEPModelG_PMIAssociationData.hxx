#ifndef _STEPModelG_PMIAssociationData_HeaderFile
#define _STEPModelG_PMIAssociationData_HeaderFile

#include <STEPModelG_PMISemanticItem.hxx>
#include <STEPSchema_RepresentationItem.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The link of a PMI item and the annotation that shows it to a face, edge
//! or vertex they annotate.
class STEPModelG_PMIAssociationData
{
public:
    boost::intrusive_ptr<STEPSchema_RepresentationItem> myGraphicalItem;
    std::shared_ptr<STEPModelG_PMISemanticItem>         mySemanticItem;
};

} // namespace internal
} // namespace velto

#endif
