#ifndef _ParaBase_Clone_HeaderFile
#define _ParaBase_Clone_HeaderFile

#include <ParaBase_Entity.hxx>
#include <VeltoHash.hxx>

#include <boost/intrusive_ptr.hpp>

#include <list>
#include <unordered_map>
#include <utility>

namespace velto {
namespace internal {

typedef boost::intrusive_ptr<ParaBase_Entity> ParaBase_EntityPtr;

//! Source node -> its clone, by node identity.
class ParaBase_CloneMap
    : public std::unordered_map<ParaBase_EntityPtr, ParaBase_EntityPtr, VeltoHash<ParaBase_EntityPtr>,
                                VeltoEqual<ParaBase_EntityPtr>,
                                Base_Allocator<std::pair<const ParaBase_EntityPtr, ParaBase_EntityPtr> > >
{
public:
    explicit ParaBase_CloneMap (size_t theBuckets = 0)
    {
        if (theBuckets > 0) {
            reserve (theBuckets);
        }
    }
};

//! (source, clone) pairs whose fields are still to be copied.
class ParaBase_CloneList : public std::list<std::pair<ParaBase_EntityPtr, ParaBase_EntityPtr> >
{
};

} // namespace internal
} // namespace velto

#endif
