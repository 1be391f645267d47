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
//!
//! Only appearances with the very same values are shared. The equality of
//! appearances has a tolerance, and two colours within it that come from a
//! file (1.0 and 0.99998474, say) would otherwise both be given whichever
//! of them was inserted first: another colour on every run of a threaded
//! read, and the file's colour lost on one of them.
class VELTO_EXPORT ModelData_AppearanceRepository
{
public:
    //! Equal appearances (see operator==) whose colour and material values
    //! are also the same bits. The appearance hash still fits: equal values
    //! are equal appearances.
    struct VELTO_EXPORT SameValues
    {
        bool operator() (const ModelData_Appearance& theA1, const ModelData_Appearance& theA2) const;
    };

    typedef tbb::concurrent_unordered_set<ModelData_Appearance, ModelData_AppearanceHash, SameValues,
                                          tbb::tbb_allocator<ModelData_Appearance> > AppearanceSetType;

    ModelData_AppearanceRepository() {}

    //! The stored appearance with the same values as the given one; when
    //! there is none the given one is stored and returned. Concurrent
    //! insertions of such appearances all return the one that was stored.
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
