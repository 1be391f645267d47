#ifndef _JTBRepGTopo_TopoEntityDriverHelper_HeaderFile
#define _JTBRepGTopo_TopoEntityDriverHelper_HeaderFile

#include <Base_GDriverV3.hxx>
#include <Base_GeneratorHelper.hxx>

#include <Standard_Type.hxx>
#include <TColStd_HArray1OfTransient.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

class Base_Binder;
class Base_GeneratorV2;
class JTBRep_Entity;
class JTBRep_Model;

//! The class every driver of the JT B-rep generator derives from.
typedef Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&> JTBRepGTopo_Driver;

//! What the JT B-rep drivers share: pasting a child or a geometry table,
//! messages counted in the read information, slots of the tables, and the
//! walk over a range of children.
class VELTO_EXPORT JTBRepGTopo_TopoEntityDriverHelper
{
public:
    //! The next entity of a contiguous range of one kind: index + 1 until
    //! the last index.
    class VELTO_EXPORT NextTopoEntityProvider : public Base_GeneratorHelper::NextEntityProvider
    {
    public:
        NextTopoEntityProvider (const JTBRep_Model& theModel, int theKind, int theLast) : myModel (theModel), myKind (theKind), myLast (theLast) {}

        opencascade::handle<Standard_Transient> operator() (const opencascade::handle<Standard_Transient>& theEntity) const override;

    private:
        const JTBRep_Model& myModel;
        int                 myKind;
        int                 myLast;
    };

    //! Pastes an entity with the result shared; theBinder receives its binder.
    static opencascade::handle<Standard_Transient> Paste (Base_GeneratorV2*                              theGenerator,
                                                          const opencascade::handle<Standard_Transient>& theEntity,
                                                          boost::intrusive_ptr<Base_Binder>&             theBinder);
    static opencascade::handle<Standard_Transient> Paste (Base_GeneratorV2* theGenerator, const opencascade::handle<Standard_Transient>& theEntity);

    //! The slot of a table; null for a missing table or an index outside it.
    template <typename T>
    static opencascade::handle<T> Slot (const opencascade::handle<Standard_Transient>& theTable, int64_t theIndex)
    {
        const TColStd_HArray1OfTransient* aTable = dynamic_cast<const TColStd_HArray1OfTransient*> (theTable.get());
        if (!aTable || theIndex < aTable->Lower() || theIndex > aTable->Upper()) {
            return opencascade::handle<T>();
        }
        return opencascade::handle<T>::DownCast (aTable->Value (static_cast<int> (theIndex)));
    }

    //! Messages on the source; a Fail counts as a failure and a Warning as a
    //! warning of the read.
    static void Fail (const Base_GeneratorV2* theGenerator, const opencascade::handle<Standard_Transient>& theSource, const char* theText);
    static void Warning (const Base_GeneratorV2* theGenerator, const opencascade::handle<Standard_Transient>& theSource, const char* theText);
    static void Info (const Base_GeneratorV2* theGenerator, const opencascade::handle<Standard_Transient>& theSource, const char* theText);

    //! Pastes the children theFirst..theLast of theEntities into theParent;
    //! an empty or invalid range adds nothing. True when a child was added.
    //! theKind: a JTBRep_Model::Kind.
    static bool PasteChildren (Base_GeneratorV2*   theGenerator,
                               const JTBRep_Model& theModel,
                               int                 theKind,
                               int                 theFirst,
                               int                 theLast,
                               TopoDS_Shape&       theParent);

    //! The inclusive range of item theIndex in a pair of first/last arrays;
    //! false when the item is not in them.
    static bool Range (const std::vector<int32_t>& theFirst, const std::vector<int32_t>& theLast, uint64_t theIndex, int& theFrom, int& theTo);

    //! The value at theIndex, or theDefault outside the array.
    static int32_t Value (const std::vector<int32_t>& theArray, uint64_t theIndex, int32_t theDefault);
};

} // namespace internal
} // namespace velto

#endif
