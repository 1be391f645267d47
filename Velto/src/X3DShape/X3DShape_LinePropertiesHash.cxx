#include <X3DShape_LinePropertiesHash.hxx>

#include <boost/functional/hash.hpp>

namespace velto {
namespace internal {

size_t X3DShape_LinePropertiesHash::operator() (const X3DShape_LineProperties& theNode) const
{
    size_t aSeed = 0;
    boost::hash_combine (aSeed, theNode.Applied());
    boost::hash_combine (aSeed, theNode.Value().Type());
    boost::hash_combine (aSeed, theNode.Value().WidthScaleFactor());
    return aSeed;
}

} // namespace internal
} // namespace velto
