#pragma once

#include <memory>

#include "display/Sprite.h"
#include "uikit/Theme.h"

namespace uikit {

// Base of the kit's controls. A control is initialised once, the first time
// it reaches a stage, and laid out lazily: a change marks it invalid and it
// lays itself out once before the next frame is drawn (or when validate() is
// called), so a change of one value in a long list touches one row only.
// Its size is the explicit size when one is set, else what it measures.
class Control : public display::Sprite {
 public:
  explicit Control(std::shared_ptr<const Theme> theme = nullptr);
  ~Control() override;

  [[nodiscard]] const Theme& theme() const { return *mTheme; }
  [[nodiscard]] const std::shared_ptr<const Theme>& themePtr() const { return mTheme; }
  void setTheme(std::shared_ptr<const Theme> theme);

  // Explicit size in design units (negative: measured); unlike a plain
  // object's width it never scales the control.
  void setSize(double width, double height);
  void setWidth(double w) override;
  void setHeight(double h) override;
  [[nodiscard]] double explicitWidth() const { return mExplicitWidth; }
  [[nodiscard]] double explicitHeight() const { return mExplicitHeight; }
  // The laid-out size (validates first).
  [[nodiscard]] double controlWidth();
  [[nodiscard]] double controlHeight();

  // Greys the control out and stops its touches.
  [[nodiscard]] bool isEnabled() const { return mEnabled; }
  void setIsEnabled(bool v);

  // Covers its whole area with opaque pixels (containers may skip drawing
  // what lies beneath it).
  [[nodiscard]] virtual bool isOpaque() const { return false; }

  void invalidate();
  [[nodiscard]] bool isInvalid() const { return mInvalid; }
  // Initialises (once) and lays out now when invalid.
  void validate();
  [[nodiscard]] bool isInitialized() const { return mInitialized; }

  // How many controls laid themselves out since the program started (tests
  // and benchmarks check that a change stays local).
  [[nodiscard]] static std::uint64_t layoutCount();

  // Lays out again when the content scale changed since the last layout, so
  // the kit's pictures are remade at the new scale.
  void render(display::Painter& painter, const display::RenderState& state) override;
  [[nodiscard]] std::string typeName() const override { return "Control"; }

 protected:
  // Builds the children; runs once, before the first layout.
  virtual void initialize() {}
  // Lays the children out for the current size and state; call setActualSize.
  virtual void layout() {}
  // While on a stage, onStageResize() runs whenever the stage is resized.
  void setFollowsStageResize(bool v);
  // Lays out again by default.
  virtual void onStageResize() { invalidate(); }
  // The measured size; a change asks the enclosing control to lay out again.
  void setActualSize(double width, double height);
  [[nodiscard]] double actualWidth() const { return mActualWidth; }
  [[nodiscard]] double actualHeight() const { return mActualHeight; }

 private:
  void queue();
  // Marks this object's controls, itself included, that were laid out at
  // another content scale.
  static void invalidateForScale(display::DisplayObject& object);
  void listenToStage();
  void stopListeningToStage();

  std::shared_ptr<const Theme> mTheme;
  double mExplicitWidth = -1, mExplicitHeight = -1;
  double mActualWidth = 0, mActualHeight = 0;
  bool mInvalid = true;
  bool mInitialized = false;
  bool mValidating = false;
  bool mEnabled = true;
  bool mFollowsResize = false;
  double mLayoutScale = 0;
  std::weak_ptr<display::DisplayObject> mResizeStage;
  display::ListenerId mResizeListener = 0;
};

}  // namespace uikit
