#ifndef _ModelData_CurveSetStorage_HeaderFile
#define _ModelData_CurveSetStorage_HeaderFile

#include <ModelData_DataStorage.hxx>

#include <Base_Allocator.hxx>

#include <vector>

namespace velto {

class ModelData_Curve;
class ModelData_Curve2d;

namespace internal {

//! Payload storage of an ordered list of curves (T = ModelData_Curve or
//! ModelData_Curve2d), the geometry of PMI curve outlines: the kernel's text
//! curve set (mode 0) or the own binary curve records (mode 2).
template <typename T>
class VELTO_EXPORT ModelData_CurveSetStorage : public ModelData_DataStorage
{
public:
    typedef std::vector<T, Base_Allocator<T> > CurveList;

    //! Holds the curve list; its subclasses write and read it.
    class VELTO_EXPORT CurveDriver : public ModelData_DataStorage::Driver
    {
    public:
        void Add (const T& theCurve) { myCurves.push_back (theCurve); }
        void Add (const CurveList& theCurves) { myCurves.insert (myCurves.end(), theCurves.begin(), theCurves.end()); }
        const CurveList& Curves() const { return myCurves; }

    protected:
        CurveList myCurves;
    };

    //! Reading: Retrieve() makes the driver of the blob's mode.
    ModelData_CurveSetStorage();

    //! Writing: a driver of mode 0 (text) or 2 (binary) at the level.
    ModelData_CurveSetStorage (Mode theMode, ProcessingLevel theLevel);

    //! Appends a curve; a storage without a driver takes none.
    void Add (const T& theCurve);

    //! A copy of the list; empty without a driver.
    CurveList Curves() const;

    //! The curve driver, null without one.
    boost::shared_ptr<CurveDriver> Driver() const;

protected:
    boost::shared_ptr<ModelData_DataStorage::Driver> CreateDriver (Mode theMode) override;
};

extern template class VELTO_EXPORT ModelData_CurveSetStorage<ModelData_Curve>;
extern template class VELTO_EXPORT ModelData_CurveSetStorage<ModelData_Curve2d>;

} // namespace internal
} // namespace velto

#endif
