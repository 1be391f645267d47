#ifndef _ModelData_AppearanceRepository_HeaderFile
#define _ModelData_AppearanceRepository_HeaderFile

#include <ModelData_Appearance.hxx>

#include <oneapi/tbb/concurrent_unordered_set.h>
#include <oneapi/tbb/tbb_allocator.h>

#include <functional>

namespace velto {

class ModelData_Color;
class ModelData_Material;

namespace internal {

//! The appearances of one model, each distinct one stored once. Readers
//! pass every appearance they make through Insert from any number of
//! threads and attach what it returns, so a model with many red faces holds
//! one red appearance. Nothing is ever removed; callers must not change an
//! appearance after inserting it.
class VELTO_EXPORT ModelData_AppearanceRepository
{
public:
    typedef tbb::concurrent_unordered_set<ModelData_Appearance, ModelData_AppearanceHash,
                                          std::equal_to<ModelData_Appearance>,
                                          tbb::tbb_allocator<ModelData_Appearance> > AppearanceSetType;

    ModelData_AppearanceRepository() {}

    //! The stored appearance equal to the given one; when there is none the
    //! given one is stored and returned. Concurrent insertions of equal
    //! appearances all return the one that was stored.
    const ModelData_Appearance& Insert (const ModelData_Appearance& theAppearance);
    const ModelData_Appearance& Insert (const ModelData_Color& theColor);
    const ModelData_Appearance& Insert (const ModelData_Material& theMaterial);

    AppearanceSetType&       AppearanceSet()       { return mySet; }
    const AppearanceSetType& AppearanceSet() const { return mySet; }

private:
    AppearanceSetType mySet;
};

} // namespace internal
} // namespace velto

#endif
