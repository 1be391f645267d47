#ifndef _IFCWG_EntityIdentityHash_HeaderFile
#define _IFCWG_EntityIdentityHash_HeaderFile

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <functional>
#include <unordered_map>

namespace velto {
namespace internal {

class IFC4Schema_IfcPresentationStyle;
class IFC4Schema_IfcRepresentationItem;

//! Hashes an entity pointer by the entity's identity, never its content.
struct IFCWG_EntityIdentityHash
{
    template <typename T>
    size_t operator() (const boost::intrusive_ptr<T>& theEntity) const
    {
        return std::hash<const void*>() (theEntity.get());
    }
};

//! The style recorded for each representation item.
typedef std::unordered_map<boost::intrusive_ptr<IFC4Schema_IfcRepresentationItem>,
                           boost::intrusive_ptr<IFC4Schema_IfcPresentationStyle>,
                           IFCWG_EntityIdentityHash>
    IFCWG_ItemStyleMap;

} // namespace internal
} // namespace velto

#endif
