#include <STEPBase_Helper.hxx>

#include <Base_Helper.hxx>
#include <P21RM_BaseDriver.hxx>
#include <STEPBase_KeywordRows.hxx>

#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>

namespace velto {
namespace internal {

namespace STEPBase_HelperLocal {

//! Tables live in function-local statics, so they exist whenever they are
//! first asked for, even from another library's static initialiser.
inline P21RM_DriverTable& Drivers()
{
    static P21RM_DriverTable THE_TABLE;
    return THE_TABLE;
}

inline P21RM_BaseParser::KeywordList& CombinedBases()
{
    static P21RM_BaseParser::KeywordList THE_LIST;
    return THE_LIST;
}

inline std::mutex& StartMutex()
{
    static std::mutex THE_MUTEX;
    return THE_MUTEX;
}

std::atomic<bool> THE_IS_STARTED { false };

//! "BSplineCurve" gives "B_SPLINE_CURVE".
inline Base_String::StringType KeywordOf (const char* theClassSuffix)
{
    Base_String::StringType aKeyword;
    for (const char* p = theClassSuffix; *p; ++p) {
        if (p != theClassSuffix && std::isupper (static_cast<unsigned char> (*p))) {
            aKeyword.push_back ('_');
        }
        aKeyword.push_back (static_cast<char> (std::toupper (static_cast<unsigned char> (*p))));
    }
    return aKeyword;
}

} // namespace STEPBase_HelperLocal

// =======================================================================
void STEPBase_Helper::InitStatic()
{
    if (STEPBase_HelperLocal::THE_IS_STARTED.load (std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<std::mutex> aLock (STEPBase_HelperLocal::StartMutex());
    if (STEPBase_HelperLocal::THE_IS_STARTED.load (std::memory_order_acquire)) {
        return;
    }
    Base_Helper::InitStatic();
    P21RM_Parser<STEPBase_Model>::FillDrivers();
    P21RM_Parser<STEPBase_Model>::InitCombinedEntities();
    STEPBase_HelperLocal::THE_IS_STARTED.store (true, std::memory_order_release);
}

// =======================================================================
template <>
void P21RM_Parser<STEPBase_Model>::FillDrivers()
{
    P21RM_DriverTable& aTable = STEPBase_HelperLocal::Drivers();
    for (const STEPBase_KeywordRow* aRow = STEPBase_KeywordRows::Begin(); aRow != STEPBase_KeywordRows::End(); ++aRow) {
        Base_String::StringType aKey (aRow->Keyword);
        if (aTable.find (aKey) != aTable.end()) {
            continue; // rows of an earlier, interrupted start-up stay
        }
        std::unique_ptr<P21RM_BaseDriver> aDriver (aRow->NewDriver());
        aTable.insert (aKey, aDriver.release());
    }
}

// =======================================================================
template <>
const P21RM_DriverTable& P21RM_Parser<STEPBase_Model>::GetDrivers()
{
    return STEPBase_HelperLocal::Drivers();
}

// =======================================================================
template <>
void P21RM_Parser<STEPBase_Model>::InitCombinedEntities()
{
    static const char* const THE_BASES[] = {
        "BSplineCurve", "BSplineSurface", "Curve", "GeometricTolerance", "MeasureRepresentationItem",
        "MeasureWithUnit", "NamedUnit", "Representation", "RepresentationContext", "ShapeAspect",
        "ShapeRepresentationRelationship", "TessellatedItem"
    };
    P21RM_BaseParser::KeywordList& aList = STEPBase_HelperLocal::CombinedBases();
    if (!aList.empty()) {
        return;
    }
    for (const char* aBase : THE_BASES) {
        aList.push_back (STEPBase_HelperLocal::KeywordOf (aBase));
    }
}

// =======================================================================
template <>
const P21RM_BaseParser::KeywordList& P21RM_Parser<STEPBase_Model>::GetCombinedBases()
{
    return STEPBase_HelperLocal::CombinedBases();
}

} // namespace internal
} // namespace velto
