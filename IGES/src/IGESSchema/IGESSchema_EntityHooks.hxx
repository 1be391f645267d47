#ifndef _IGESSchema_EntityHooks_HeaderFile
#define _IGESSchema_EntityHooks_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

namespace velto {
namespace internal {

class IGESSchema_GenericData;
class IGESSchema_Loop;

//! The parts of the entity classes that the schema's rules cannot express;
//! the generated classes call them.
class IGESSchema_EntityHooks
{
public:
    typedef IGESSchema_BaseEntity::ChildList        ChildList;
    typedef IGESSchema_BaseEntity::ReferenceFunctor ReferenceFunctor;

    //! A loop visits, per entry, its vertex list, or its edge list with the
    //! curve and the two vertex lists of the edge it uses; then the
    //! parameter curves of every entry.
    static void LoopChildren (const IGESSchema_Loop& theLoop, ChildList& theChildren);

    //! The entities of the pairs of type code 4.
    static void GenericDataChildren (const IGESSchema_GenericData& theData, ChildList& theChildren);

    //! The references held by the values of the pairs.
    static void GenericDataReferences (IGESSchema_GenericData& theData, ReferenceFunctor& theFunctor);
};

} // namespace internal
} // namespace velto

#endif
