#ifndef _IFCG_GeneratorBuilder_HeaderFile
#define _IFCG_GeneratorBuilder_HeaderFile

#include <Base_RWInfo.hxx>
#include <Base_UTF16String.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class IFCG_BooleanMemo;
class IFCG_SoundFaceMemo;
class IFC_ReaderParametersImpl;
class P21Base_Model;

//! The recipe of the geometry generators of one part: the reader's options,
//! the read's statistics, the text put in front of every message and the
//! project's length and angle coefficients. Immutable once made.
class VELTO_EXPORT IFCG_GeneratorBuilder
{
public:
    IFCG_GeneratorBuilder (const Base_UTF16String&                           theName,
                           const std::shared_ptr<IFC_ReaderParametersImpl>&  theParameters,
                           std::shared_ptr<Base_RWInfo>                      theRWInfo,
                           double                                            theLengthCoefficient,
                           double                                            theAngleCoefficient);

    //! A new generator with its own memo and caches, sending every IFC entity
    //! to the driver of its class. Safe to call from several threads.
    boost::shared_ptr<Base_GeneratorV2> Build() const;

    //! The entity model that numbers entities in the generators' messages.
    void SetEntities (const std::shared_ptr<const P21Base_Model>& theEntities) { myEntities = theEntities; }

    //! The booleans the generators look up before making one, and keep.
    void SetBooleanMemo (const std::shared_ptr<IFCG_BooleanMemo>& theMemo) { myBooleanMemo = theMemo; }

    //! The checks of profile faces the generators look up and keep.
    void SetSoundFaceMemo (const std::shared_ptr<IFCG_SoundFaceMemo>& theMemo) { mySoundFaceMemo = theMemo; }

private:
    std::shared_ptr<IFC_ReaderParametersImpl>  myParameters;
    std::shared_ptr<Base_RWInfo>               myRWInfo;
    Base_UTF16String                           myName;
    std::shared_ptr<const P21Base_Model>       myEntities;
    std::shared_ptr<IFCG_BooleanMemo>          myBooleanMemo;
    std::shared_ptr<IFCG_SoundFaceMemo>        mySoundFaceMemo;
    double                                     myLengthCoefficient;
    double                                     myAngleCoefficient;
};

} // namespace internal
} // namespace velto

#endif
