#pragma once
// The local reminders as the screens reach them: a world service of the
// notification scheduler. Without it nothing is scheduled.
//   SendNotice()         - schedules the reminders (the game goes to the
//                          background or quits from home);
//   CancelNotification() - cancels every scheduled reminder (the game comes back
//                          or home appears).
class IReminders {
  public:
    virtual ~IReminders() = default;
    virtual void SendNotice() = 0;
    virtual void CancelNotification() = 0;
};
