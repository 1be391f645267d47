// The process-wide back-end factory and the renderer handle.

#include <ModelPrs_OCCOpenGlRendererBackend.hxx>
#include <ModelPrs_OpenGlRenderer.hxx>
#include <ModelPrs_Renderer.hxx>
#include <VeltoLogCapture.hxx>
#include <ModelPrs_VisualisationBackendFactory.hxx>

#include <gtest/gtest.h>

#include <thread>

using velto::ModelPrs_Size;
using velto::internal::ModelPrs_RendererBackend;
using velto::internal::ModelPrs_VisualisationBackendFactory;
using velto::internal::ModelPrs_VisualisationBackendFactoryImpl;

// Two threads race for the first call of Instance and Impl. Both must get the same factory and the
// same implementation, whichever comes first.
TEST (ModelPrs_VisualisationBackendFactory, FirstUseFromTwoThreadsMakesOneFactory)
{
    // Each thread writes only its own slot, and the slots are read after both joins, so the arrays
    // need no lock.
    ModelPrs_VisualisationBackendFactory*     aFactories[2] = {nullptr, nullptr};
    ModelPrs_VisualisationBackendFactoryImpl* anImpls[2]    = {nullptr, nullptr};
    std::thread aFirst ([&]() {
        aFactories[0] = &ModelPrs_VisualisationBackendFactory::Instance();
        anImpls[0]    = aFactories[0]->Impl().get();
    });
    std::thread aSecond ([&]() {
        aFactories[1] = &ModelPrs_VisualisationBackendFactory::Instance();
        anImpls[1]    = aFactories[1]->Impl().get();
    });
    aFirst.join();
    aSecond.join();
    EXPECT_EQ (aFactories[0], aFactories[1]);
    // Without this check two null pointers would compare equal and the test would pass with no
    // implementation at all.
    ASSERT_NE (anImpls[0], nullptr);
    EXPECT_EQ (anImpls[0], anImpls[1]);
}

// A renderer is a handle: copies share one back-end, and the attachment and size live there. The
// test changes state through one handle and reads it through the other.
TEST (ModelPrs_Renderer, BackendAttachment)
{
    // Holds just a size, so that Resize through one handle can be observed through another.
    // Attaching and detaching come from the base class.
    struct FakeBackend : public ModelPrs_RendererBackend
    {
        void          Initialize (velto::internal::ModelPrs_RenderingType) override {}
        void          Initialize (const velto::internal::ModelPrs_WindowContext&) override {}
        bool          Render() override { return true; }
        ModelPrs_Size Size() const override { return mySize; }
        void          Resize (const ModelPrs_Size& theSize) override { mySize = theSize; }
        ModelPrs_Size mySize;
    };
    velto::internal::ModelPrs_Renderer anEmpty;
    EXPECT_FALSE (anEmpty.HasBackend());

    auto aBackend = std::make_shared<FakeBackend>();
    velto::internal::ModelPrs_Renderer aRenderer (aBackend), aCopy (aRenderer);
    EXPECT_FALSE (aRenderer.IsAttached());
    // Attaching to null is accepted and leaves the renderer unattached.
    aRenderer.AttachTo (nullptr);
    EXPECT_FALSE (aRenderer.IsAttached());
    aRenderer.AttachTo (reinterpret_cast<velto::internal::ModelPrs_ViewPortImplBackend*> (aBackend.get()));
    // Only aRenderer was attached; the copy sees it because both ask the same back-end.
    EXPECT_TRUE (aCopy.IsAttached());
    aCopy.Resize (ModelPrs_Size (3, 4));
    EXPECT_EQ (aRenderer.Size(), ModelPrs_Size (3, 4));
    // Detaching on the back-end itself, past both handles, must show in them too.
    aBackend->Detach();
    EXPECT_FALSE (aRenderer.IsAttached());
}

// A frame-buffer copy with nothing to copy is reported, not passed off as a
// drawn frame.
TEST (ModelPrs_OCCOpenGlRendererBackend, FailedCopyIsReported)
{
    // Has to exist before the failing call, since it counts the messages logged while it is alive.
    VeltoTest::LogCapture                                  aLog (velto::Base_Logger::ERROR);
    velto::internal::ModelPrs_OCCOpenGlRendererBackend     aBackend;
    EXPECT_FALSE (aBackend.IsAttached());
    EXPECT_TRUE (aBackend.Render()); // never attached: nothing drawn, no failure
    EXPECT_FALSE (aBackend.DrawFBO());
    // Exactly one message: the successful Render above must not log this error, and the failed
    // copy must not log it twice.
    EXPECT_EQ (aLog.Count ("ModelPrs_Renderer: FBO blitting has failed"), 1u);

    // A renderer with no back-end also answers false instead of dereferencing a null pointer.
    velto::internal::ModelPrs_OpenGlRenderer aNoBackend;
    EXPECT_FALSE (aNoBackend.DrawFBO());
}
