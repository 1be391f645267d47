#include <X3DShape_AppearanceHash.hxx>

#include <X3DShape_LinePropertiesHash.hxx>
#include <X3DShape_X3DMaterialNodeHash.hxx>

#include <boost/functional/hash.hpp>

namespace velto {
namespace internal {

size_t X3DShape_AppearanceHash::operator() (const X3DShape_Appearance& theNode) const
{
    size_t aSeed = 0;
    boost::hash_combine (aSeed, theNode.LineProperties().IsNull()
                                  ? size_t (0) : X3DShape_LinePropertiesHash() (*theNode.LineProperties()));
    boost::hash_combine (aSeed, theNode.Material().IsNull()
                                  ? size_t (0) : X3DShape_X3DMaterialNodeHash() (*theNode.Material()));
    return aSeed;
}

} // namespace internal
} // namespace velto
