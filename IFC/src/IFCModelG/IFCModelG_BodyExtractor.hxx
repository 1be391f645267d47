#ifndef _IFCModelG_BodyExtractor_HeaderFile
#define _IFCModelG_BodyExtractor_HeaderFile

#include <Base_Macro.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <vector>

namespace velto {
namespace internal {

class IFCSchema_IfcRepresentation;
class IFCSchema_IfcRepresentationItem;

//! The body items of a representation: its solids, Boolean results, surface
//! models, geometric sets, topological items and mapped items, in the order
//! of its items. A styled item given as an item stands for the item it styles.
class VELTO_EXPORT IFCModelG_BodyExtractor : public std::vector<boost::intrusive_ptr<IFCSchema_IfcRepresentationItem>>
{
public:
    void Extract (const IFCSchema_IfcRepresentation& theRepresentation);

    static bool IsBody (const IFCSchema_IfcRepresentationItem& theItem);
};

} // namespace internal
} // namespace velto

#endif
