#ifndef _ModelData_BodyList_HeaderFile
#define _ModelData_BodyList_HeaderFile

#include <ModelData_Body.hxx>

#include <TopoDS_Compound.hxx>

namespace velto {

//! An ordered list of bodies whose kernel shape is a compound of them all.
class VELTO_EXPORT ModelData_BodyList : public ModelData_Shape
{
public:
    //! Null: no implementation object, size 0.
    ModelData_BodyList() {}

    //! The bodies made from the compound's direct children.
    explicit ModelData_BodyList (const TopoDS_Compound& theCompound);

    size_t Size() const;

    //! The caller keeps the index below Size().
    const ModelData_Body& Element (size_t theIndex) const;
    ModelData_Body& Access (size_t theIndex);
    const ModelData_Body& First() const { return Element (0); }

    //! The first append to a null list creates it.
    void Append (const ModelData_Body& theBody);

    //! The list's compound; requires a non-null list.
    operator const TopoDS_Compound& () const;

    //! The single body's own kernel shape, or the compound of several.
    TopoDS_Shape ToOCC() const;

    static const ModelData_BodyList& Cast (const ModelData_Shape& theShape) { return static_cast<const ModelData_BodyList&> (theShape); }
    static ModelData_BodyList& Cast (ModelData_Shape& theShape) { return static_cast<ModelData_BodyList&> (theShape); }
};

} // namespace velto

#endif
