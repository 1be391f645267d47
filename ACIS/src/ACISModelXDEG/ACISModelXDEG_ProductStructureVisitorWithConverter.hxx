#ifndef _ACISModelXDEG_ProductStructureVisitorWithConverter_HeaderFile
#define _ACISModelXDEG_ProductStructureVisitorWithConverter_HeaderFile

#include <ACISModelXDEG_ProductStructureConverter.hxx>

#include <NCollection_DataMap.hxx>
#include <NCollection_IncAllocator.hxx>

namespace velto {
namespace internal {

//! Walks the roots of an ACIS model and makes one part of each topological
//! root, once per entity.
class VELTO_EXPORT ACISModelXDEG_ProductStructureVisitorWithConverter
{
public:
    explicit ACISModelXDEG_ProductStructureVisitorWithConverter (ACISModelXDEG_ProductStructureConverter& theConverter);

    void VisitRoots();

private:
    typedef NCollection_DataMap<const ACISBase_Entity*, opencascade::handle<ModelData_ElementTarget>> TargetMap;

    opencascade::handle<NCollection_IncAllocator> myAllocator;
    TargetMap                                     myTargets;
    ACISModelXDEG_ProductStructureConverter&      myConverter;
};

} // namespace internal
} // namespace velto

#endif
