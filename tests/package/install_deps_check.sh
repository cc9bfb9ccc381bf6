#!/usr/bin/env bash
# The package list names real packages, a machine with everything installed runs no package
# command, and a missing package is installed waiting for a busy package manager.
set -euo pipefail
script="$1/scripts/install-deps.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0

all_text=$(bash "$script" --list all)
program_text=$(bash "$script" --list program)
mapfile -t all <<<"$all_text"
mapfile -t program <<<"$program_text"

# The test command installs the list before the tests run, so every name must now be an
# installed package; a virtual name (provided by another package) never is.
for pkg in "${all[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    echo "FAIL: '$pkg' is not an installed package (a virtual or unknown name?)"
    fail=1
  fi
done
if compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
  # One query for the whole list: apt-cache shows a real package and skips a virtual one.
  known=$(apt-cache show --no-all-versions "${all[@]}" 2>/dev/null | sed -n 's/^Package: //p')
  for pkg in "${all[@]}"; do
    if ! grep -qxF -- "$pkg" <<<"$known"; then
      echo "FAIL: apt-cache knows no real package '$pkg'"
      fail=1
    fi
  done
else
  echo "note: no package lists on this machine; names checked against dpkg only"
fi

# The run command's set is part of the whole and leaves the test tools out.
for pkg in "${program[@]}"; do
  grep -qxF -- "$pkg" <<<"$all_text" || { echo "FAIL: '$pkg' only in program"; fail=1; }
done
for tool in xvfb cups weston clang-14 libgtest-dev; do
  if grep -qxF -- "$tool" <<<"$program_text"; then
    echo "FAIL: the run command would install the test tool '$tool'"
    fail=1
  fi
done

# Package commands are recorded, never run.
mkdir "$work/bin"
for cmd in apt-get apt sudo; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/calls"\n' "$cmd" "$work" >"$work/bin/$cmd"
  chmod +x "$work/bin/$cmd"
done
for set in program all; do
  : >"$work/calls"
  PATH="$work/bin:$PATH" bash "$script" "$set" >/dev/null
  if [ -s "$work/calls" ]; then
    echo "FAIL: with everything installed, '$set' ran: $(cat "$work/calls")"
    fail=1
  fi
done

# A package that dpkg does not list as installed: update and install, each waiting for the lock.
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
echo "g++ install ok installed"
FAKE
chmod +x "$work/bin/dpkg-query"
: >"$work/calls"
PATH="$work/bin:$PATH" bash "$script" program >/dev/null
grep -q "apt-get .*DPkg::Lock::Timeout=[1-9][0-9]* update" "$work/calls" ||
  { echo "FAIL: no update waiting for the lock: $(cat "$work/calls")"; fail=1; }
grep -q "apt-get .*DPkg::Lock::Timeout=[1-9][0-9]* install -y --no-install-recommends cmake" "$work/calls" ||
  { echo "FAIL: no install waiting for the lock: $(cat "$work/calls")"; fail=1; }
if grep -q "install.* g++" "$work/calls"; then
  echo "FAIL: an installed package was installed again"
  fail=1
fi

[ $fail -eq 0 ] && echo "package list checked: ${#all[@]} packages, ${#program[@]} for the program"
exit $fail
