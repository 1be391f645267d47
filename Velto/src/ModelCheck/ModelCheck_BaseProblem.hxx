#ifndef _ModelCheck_BaseProblem_HeaderFile
#define _ModelCheck_BaseProblem_HeaderFile

#include <Base_Macro.hxx>
#include <ModelCheck_ErrorLevel.hxx>
#include <ModelCheck_ProblemType.hxx>

#include <memory>

namespace velto {

class ModelCheck_ProblemVisitor;

namespace internal {

//! The data of one problem; each problem class has its own.
class VELTO_EXPORT ModelCheck_BaseProblemImpl
{
public:
    virtual ~ModelCheck_BaseProblemImpl() {}
    virtual ModelCheck_ProblemType Type() const  = 0;
    virtual ModelCheck_ErrorLevel  Level() const = 0;
};

} // namespace internal

//! What a check tool found on a shape. Problems never change once handed
//! out and are shared through std::shared_ptr.
class VELTO_EXPORT ModelCheck_BaseProblem
{
public:
    virtual ~ModelCheck_BaseProblem() {}

    virtual void Accept (const ModelCheck_ProblemVisitor& theVisitor) const = 0;

    ModelCheck_ProblemType Type() const { return myImpl->Type(); }
    ModelCheck_ErrorLevel  Level() const { return myImpl->Level(); }

protected:
    explicit ModelCheck_BaseProblem (const std::shared_ptr<internal::ModelCheck_BaseProblemImpl>& theImpl) : myImpl (theImpl) {}

    const std::shared_ptr<internal::ModelCheck_BaseProblemImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::ModelCheck_BaseProblemImpl> myImpl;
};

} // namespace velto

#endif
