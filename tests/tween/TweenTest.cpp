/*
 * Checks a single tween from its delay through its eased values to completion. The fixture's
 * accessors read and write a shared target, whose counter shows whether the setter was called at
 * all. Tests step the tween directly, or through a Juggler where the dropping of a dead tween
 * matters. The last cases cover lifetimes: a target destroyed while the tween plays, and a handler
 * that destroys its own tween.
 */
#include "tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>

#include "tween/Juggler.h"

namespace tween {
namespace {

struct Target {
  double x = 0;
  // Counts setter calls, so that an untouched target can be told from one given the value it
  // already had.
  int sets = 0;
};

struct TweenFixture : ::testing::Test {
  std::shared_ptr<Target> target = std::make_shared<Target>();
  Tween::Getter getX() {
    // The getter and setter hold a raw pointer and do not keep the target alive, so they must not
    // be called once it is destroyed.
    return [t = target.get()] { return t->x; };
  }
  Tween::Setter setX() {
    return [t = target.get()](double v) {
      t->x = v;
      ++t->sets;
    };
  }
};

TEST_F(TweenFixture, DelayThenDurationAlongTheEase) {
  int starts = 0, completes = 0;
  auto tw = Tween::create(target, 1.0, Ease::linear)
                ->to(getX(), setX(), 10)
                ->delay(0.2)
                ->onStart([&] { ++starts; })
                ->onComplete([&] { ++completes; });
  tw->advance(0.1);
  EXPECT_EQ(target->sets, 0);
  EXPECT_EQ(starts, 0);
  tw->advance(0.2);  // 0.1 s into the tween
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(target->x, 1.0, 1e-9);
  // This brings the total to 1.2 s, exactly the delay plus the duration.
  tw->advance(0.9);
  EXPECT_EQ(target->x, 10.0);  // exact end value
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(tw->isFinished());
  tw->advance(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenFixture, EaseShapesTheMiddle) {
  auto tw = Tween::create(target, 2.0, Ease::quadOut)->to(getX(), setX(), 100);
  tw->advance(1.0);
  // quadOut gives 0.75 at half time, so x is at 75 of 100.
  EXPECT_NEAR(target->x, 75.0, 1e-9);
}

TEST_F(TweenFixture, StartValuesAndRelativeTargetsAreReadAtTheStart) {
  target->x = 5;
  auto tw = Tween::create(target, 1.0)->by(getX(), setX(), 10)->delay(0.5);
  tw->advance(0.25);
  target->x = 7;  // moved by someone else before the tween starts
  // The delay ends exactly here. The tween takes 7 as its start, not the 5 from its creation, so
  // by(10) ends at 17 and passes 12 halfway.
  tw->advance(0.25);
  EXPECT_EQ(target->x, 7.0);
  tw->advance(0.5);
  EXPECT_NEAR(target->x, 12.0, 1e-9);
  tw->advance(0.5);
  EXPECT_EQ(target->x, 17.0);
}

TEST_F(TweenFixture, FromToSetsItsStartValue) {
  target->x = 50;
  auto tw = Tween::create(target, 0.5)->fromTo(setX(), 0, 1);
  // A step of zero already writes the start value over the 50.
  tw->advance(0);
  EXPECT_EQ(target->x, 0.0);
  tw->jumpToEnd();
  EXPECT_EQ(target->x, 1.0);
}

TEST_F(TweenFixture, ZeroDurationCompletesOnTheFirstRender) {
  int completes = 0;
  auto tw = Tween::create(target, 0)->to(getX(), setX(), 3)->onComplete([&] { ++completes; });
  tw->advance(0);
  EXPECT_EQ(target->x, 3.0);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, DestroyedTargetStopsTheTweenSilently) {
  int updates = 0, completes = 0;
  auto tw = Tween::create(target, 1.0)->to(getX(), setX(), 10)->onUpdate([&] { ++updates; })->onComplete([&] {
    ++completes;
  });
  Juggler juggler;
  juggler.add(tw);
  juggler.advance(0.5);
  EXPECT_EQ(updates, 1);
  std::weak_ptr<Target> watch = target;
  target.reset();
  // Makes sure that neither the tween nor the juggler keeps the target alive, otherwise the rest
  // would prove nothing.
  ASSERT_TRUE(watch.expired());
  // The tween stops counting as running as soon as the target is gone, before another advance.
  EXPECT_FALSE(juggler.isRunning());
  juggler.advance(0.6);  // would call the setter on freed memory if it did not check
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(tw->isFinished());
  EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(TweenFixture, CallbackMayDropTheLastReferenceAndReplaceItsSlot) {
  struct Owner {
    std::shared_ptr<Tween> tween;
  };
  auto owner = std::make_unique<Owner>();
  int runs = 0;
  owner->tween = Tween::create(target, 0.1)->to(getX(), setX(), 1);
  std::weak_ptr<Tween> weak = owner->tween;
  owner->tween->onComplete([&] {
    ++runs;
    // The handler is replaced while it runs, so the tween must keep the running function alive
    // until it returns.
    weak.lock()->onComplete(nullptr);  // replaces the running handler
    owner.reset();                     // and destroys the tween's owner
  });
  // The temporary from lock() keeps the tween alive until advance() returns; with the owner gone,
  // the tween dies at the end of this statement.
  weak.lock()->advance(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(owner, nullptr);
  EXPECT_TRUE(weak.expired());
}

TEST_F(TweenFixture, WaitMovesNothingButTakesItsTime) {
  auto w = Tween::wait(0.5);
  w->advance(0.4);
  EXPECT_FALSE(w->isFinished());
  w->advance(0.1);
  EXPECT_TRUE(w->isFinished());
}

}  // namespace
}  // namespace tween
